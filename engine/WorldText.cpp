/*
 * Turns a label into one text item plus its styled runs on the draw list. The parsed form is
 * cached and refreshed on the next draw after the text or the rich-text switch changes.
 */
#include "engine/WorldText.h"

#include "engine/GameObject.h"

namespace engine {

void WorldText::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        dirty_ = true;
    }
}

const RichText::Parsed& WorldText::parsed() {
    // richText is a public field whose change sets no flag, so it is compared with the mode last
    // parsed.
    if (dirty_ || parsedRich_ != richText) {
        parsed_ = richText ? RichText::Parse(text_) : RichText::Plain(text_);
        parsedRich_ = richText;
        dirty_ = false;
    }
    return parsed_;
}

void WorldText::Draw(const RenderView& view, const WorldPose& pose, DrawList& out) {
    const RichText::Parsed& p = parsed();
    if (p.plain.empty()) {
        return;
    }
    const float pixels = lineHeight() * pose.scale.y * view.pixelsPerUnit;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.anchor = anchor;
    item.center = view.ToScreen(pose.position);
    item.rotation = pose.rotation;
    item.color = color_;
    item.clip = view.clip;
    item.fontSize = pixels;
    item.outlineColor = outlineColor;
    item.outlineWidth = outlineWidth;
    item.sortingLayer = view.sortingLayer;
    item.sortingOrder = view.sortingOrder;
    item.source = &gameObject();
    out.Add(item);
    out.SetText(p.plain);
    // Takes run sizes to pixels: size 40, with characterSize 1, scale 1 and 100 pixels per unit,
    // stays 40.
    const float scale = pose.scale.y * view.pixelsPerUnit * characterSize / 100.0f;
    for (TextRun run : p.runs) {
        run.size *= scale;
        out.AddRun(run);
    }
}

}  // namespace engine
