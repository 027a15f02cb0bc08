/*
 * Turns a sprite name into a look, draws it as one item at the object's pose, and tests whether a
 * screen point lies on it. The look is cached by pointer and looked up again when the name or the
 * table's generation changes.
 */
#include "engine/SpriteRenderer.h"

#include <cmath>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/SpriteLooks.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) {
    if (name == sprite_) {
        return;
    }
    sprite_.assign(name);
    // Drops the old name's look; the next look() call resolves the new one.
    look_ = nullptr;
}

const Look& SpriteRenderer::look() {
    SpriteLooks& looks = (graphics() ? *graphics() : Graphics::Of(runtime())).looks();
    // A look added later raises the generation, so a sprite showing the fallback picks up its real
    // look.
    if (!look_ || lookGeneration_ != looks.generation()) {
        look_ = &looks.Resolve(sprite_);
        lookGeneration_ = looks.generation();
    }
    return *look_;
}

Vec2 SpriteRenderer::localSize() {
    return drawMode == SpriteDrawMode::Tiled ? size : look().size;
}

void SpriteRenderer::Draw(const RenderView& view, const WorldPose& pose, DrawList& out) {
    if (sprite_.empty()) {
        return;
    }
    const Look& l = look();
    const Vec2 local = drawMode == SpriteDrawMode::Tiled ? size : l.size;
    const float ppu = view.pixelsPerUnit;
    DrawItem item;
    item.shape = l.shape;
    item.center = view.ToScreen(pose.position);
    // Flipping negates the size, so a flip and a negative scale on the same axis cancel out.
    item.size = {local.x * pose.scale.x * ppu * (flipX ? -1.0f : 1.0f),
                 local.y * pose.scale.y * ppu * (flipY ? -1.0f : 1.0f)};
    // Cheap rejection of what lies outside the viewport.
    const float reach = (std::abs(item.size.x) + std::abs(item.size.y)) * 0.5f;
    // Half the width plus half the height is never less than half the diagonal, so the test holds
    // at any rotation: 100 by 40 reaches 70, the diagonal only about 54.
    if (item.center.x + reach < view.clip.x || item.center.x - reach > view.clip.xMax() ||
        item.center.y + reach < view.clip.y || item.center.y - reach > view.clip.yMax()) {
        return;
    }
    item.rotation = pose.rotation;
    item.color = Tint(l.color, color_);
    item.clip = view.clip;
    item.sortingLayer = view.sortingLayer;
    item.sortingOrder = view.sortingOrder;
    if (drawMode == SpriteDrawMode::Tiled) {
        // Tiles take their height from the look, not from the tiled area.
        item.tileSize = l.size.y * std::abs(pose.scale.y) * ppu;
    }
    item.source = &gameObject();
    out.Add(item);
    if (!l.label.empty()) {
        out.SetText(l.label);
    }
}

bool SpriteRenderer::Contains(const RenderView& view, const WorldPose& pose, Vec2 screen) {
    if (sprite_.empty()) {
        return false;
    }
    const Vec2 local = localSize();
    const Vec3 world = view.ToWorld(screen, pose.position.z);
    // Undoing the rotation lets the point be compared with an upright rectangle about the centre.
    const Vec2 d = pose.Unrotate(world);
    // A mirrored object has a negative scale, which would make the half width negative and reject
    // every point.
    const float hw = std::abs(local.x * pose.scale.x) / 2;
    const float hh = std::abs(local.y * pose.scale.y) / 2;
    return std::abs(d.x) <= hw && std::abs(d.y) <= hh;
}

}  // namespace engine
