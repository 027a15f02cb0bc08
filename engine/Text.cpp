/*
 * Parses a label's string when needed and emits it as one text item followed by its styled runs.
 * Sizes are kept in canvas pixels and scaled to the screen while drawing.
 */
#include "engine/Text.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/WorldPose.h"

namespace engine {

void Text::SetText(std::string text) {
    // Setting the same text again keeps the parsed result.
    if (text != text_) {
        text_ = std::move(text);
        dirty_ = true;
    }
}

const RichText::Parsed& Text::parsed() {
    // richText is a public field with no setter to mark the text dirty, so its last parsed state
    // is compared here.
    if (dirty_ || parsedRich_ != richText) {
        parsed_ = richText ? RichText::Parse(text_) : RichText::Plain(text_);
        parsedRich_ = richText;
        dirty_ = false;
    }
    return parsed_;
}

void Text::AppendDraw(const RenderView& view, DrawList& out) {
    const RichText::Parsed& p = parsed();
    if (p.plain.empty()) {
        return;
    }
    const Quad q = ScreenQuad(view);
    // Font size 40 at scale 0.5 and 2 pixels per unit comes out as 40.
    const float scale = std::abs(WorldPose::Of(transform()).scale.y) * view.pixelsPerUnit;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.anchor = alignment;
    item.wrap = wrap;
    item.center = q.center;
    item.size = {std::abs(q.size.x), std::abs(q.size.y)};
    item.rotation = q.rotation;
    item.color = drawnColor();
    item.clip = view.clip;
    item.fontSize = static_cast<float>(fontSize) * scale;
    item.outlineColor = outlineColor;
    item.outlineWidth = outlineWidth * scale;
    item.sortingLayer = view.sortingLayer;
    item.sortingOrder = view.sortingOrder;
    item.source = &gameObject();
    out.Add(item);
    out.SetText(p.plain);
    // Each run is copied, so scaling does not build up in the cached parse.
    for (TextRun run : p.runs) {
        run.size *= scale;
        out.AddRun(run);
    }
}

}  // namespace engine
