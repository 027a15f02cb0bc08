#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"

namespace engine {

class GameObject;
class Texture2D;

// The outline of a placeholder look. A triangle points along +x, so a
// mirrored sprite points the other way.
enum class LookShape : std::uint8_t { Rect, RoundedRect, Circle, Diamond, Triangle, Frame };

// Where text sits in its box (or around its point, for a box of no size).
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A stretch of a text item's characters with its own style (rich text).
struct TextRun {
    std::uint32_t offset = 0;  // bytes into the item's text
    std::uint32_t length = 0;
    Color color = Color::white();  // multiplied by the item's colour
    bool bold = false;
    bool italic = false;
    float size = 0;  // pixels; 0 keeps the item's font size
};

// One thing to draw. Coordinates are pixels of the logical screen with the
// origin at the bottom-left and y up; the window maps them onto itself.
struct DrawItem {
    enum class Kind : std::uint8_t { Clear, Shape, Text, Texture };

    Kind kind = Kind::Shape;
    LookShape shape = LookShape::Rect;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = false;  // text breaks its lines at the box's width
    std::int16_t sortingLayer = 0;
    std::int32_t sortingOrder = 0;
    Vec2 center;
    Vec2 size;           // a negative width or height draws the shape mirrored
    float rotation = 0;  // degrees, counter-clockwise
    Color color = Color::white();
    Rect clip;           // nothing is drawn outside it
    float tileSize = 0;  // above 0: a tiled background, one tile every so many pixels
    // Kind::Text: the text; Kind::Shape: the look's short label (fitted to
    // the shape by the window).
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    std::uint32_t runOffset = 0;
    std::uint32_t runCount = 0;
    float fontSize = 0;  // pixels
    Color outlineColor = Color::black();
    float outlineWidth = 0;  // pixels; 0 draws no outline
    // The object that asked for it; valid until the next frame runs.
    const GameObject* source = nullptr;
    // Kind::Texture: the picture stretched over the item's box (tinted by
    // its colour, mirrored by negative sizes); valid until the next frame.
    const Texture2D* texture = nullptr;
};

// Everything one frame draws, in order: each camera by depth (its clear,
// then its renderers and canvases by sorting layer and order), then the
// overlay canvases. Plain data, rebuilt each frame into the same storage.
class DrawList {
public:
    void Clear();

    DrawItem& Add(const DrawItem& item);
    // Stores the characters of the last added item.
    void SetText(std::string_view text);
    // Adds a styled run to the last added item; `offset` counts from its text.
    void AddRun(const TextRun& run);

    std::span<const DrawItem> items() const { return items_; }
    std::string_view TextOf(const DrawItem& item) const {
        return std::string_view(chars_).substr(item.textOffset, item.textLength);
    }
    std::span<const TextRun> RunsOf(const DrawItem& item) const {
        return std::span<const TextRun>(runs_).subspan(item.runOffset, item.runCount);
    }

    // The logical screen the coordinates refer to.
    Vec2 screenSize;

private:
    std::vector<DrawItem> items_;
    std::string chars_;
    std::vector<TextRun> runs_;
};

}  // namespace engine
