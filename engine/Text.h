#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Graphic.h"
#include "engine/RichText.h"

namespace engine {

// A UI text label, laid out in its rectangle.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    // Pixels of the canvas.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Lines break at the rectangle's width; off, a line runs on past it.
    bool wrap = true;
    Color outlineColor = Color::black();
    // Pixels of the canvas; 0 draws no outline.
    float outlineWidth = 0;

    void AppendDraw(const RenderView& view, DrawList& out) override;

private:
    const RichText::Parsed& parsed();

    std::string text_;
    RichText::Parsed parsed_;
    bool parsedRich_ = true;
    bool dirty_ = true;
};

}  // namespace engine
