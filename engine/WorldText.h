#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/RichText.h"

namespace engine {

// A text label drawn in the world (floating damage numbers, names over
// things). One line is fontSize * characterSize / 100 world units high, so
// at the usual zoom of about 100 pixels per unit a font size is close to a
// pixel size.
class WorldText : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    int fontSize = 40;
    float characterSize = 1;
    // Where the object's position sits on the text.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color outlineColor = Color::black();
    // Pixels of the logical screen; 0 draws no outline.
    float outlineWidth = 0;
    bool richText = true;

    // World units of one line.
    float lineHeight() const { return static_cast<float>(fontSize) * characterSize / 100.0f; }

    void Draw(const RenderView& view, const WorldPose& pose, DrawList& out) override;

private:
    const RichText::Parsed& parsed();

    std::string text_;
    Color color_ = Color::white();
    RichText::Parsed parsed_;
    bool parsedRich_ = true;
    bool dirty_ = true;
};

}  // namespace engine
