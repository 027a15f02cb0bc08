#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Renderer.h"

namespace engine {

struct Look;

enum class SpriteDrawMode {
    Simple,  // the sprite at its natural size times the object's scale
    Tiled,   // the sprite repeated over `size` (world units) times the scale
};

// Draws a sprite by name, as its placeholder look. A negative x or y scale
// mirrors it.
class SpriteRenderer : public Renderer {
public:
    const std::string& sprite() const { return sprite_; }
    // An empty name draws nothing. The same name again changes nothing.
    void SetSprite(std::string_view name);

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};

    // The drawn rectangle's size in the object's own units.
    Vec2 localSize();

    void Draw(const RenderView& view, const WorldPose& pose, DrawList& out) override;
    bool Contains(const RenderView& view, const WorldPose& pose, Vec2 screen) override;

private:
    const Look& look();

    std::string sprite_;
    Color color_ = Color::white();
    const Look* look_ = nullptr;
    std::uint64_t lookGeneration_ = 0;
};

}  // namespace engine
