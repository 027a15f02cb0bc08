/*
 * Turns one UI picture into at most one draw item per call. AppendDraw takes the element's screen
 * quad, cuts it down when the type is Filled, then picks the content: a texture wins over a named
 * sprite, which wins over a plain rectangle. The sprite's look is cached between calls.
 */
#include "engine/Image.h"

#include <cmath>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/SpriteLooks.h"
#include "engine/Texture2D.h"

namespace engine {

void Image::SetSprite(std::string name) {
    if (name != sprite_) {
        sprite_ = std::move(name);
        // The cached look belongs to the old name; an unchanged name keeps the cache.
        look_ = nullptr;
    }
}

void Image::AppendDraw(const RenderView& view, DrawList& out) {
    Quad q = ScreenQuad(view);
    if (type == ImageType::Filled) {
        const float amount = Clamp01(fillAmount);
        if (amount <= 0) {
            return;
        }
        // Shrink along the fill axis towards the origin edge, in the
        // element's turned frame.
        const bool horizontal = fillMethod == FillMethod::Horizontal;
        const float full = horizontal ? q.size.x : q.size.y;
        // The centre moves by half of what is cut, so the origin edge stays put. Width 100, amount
        // 0.25, origin 0: shift is -37.5 and width 25, covering -50 to -25 around the old centre.
        const float shift = (fillOrigin == 0 ? -1.0f : 1.0f) * full * (1 - amount) / 2;
        const float rad = q.rotation * kDeg2Rad;
        const Vec2 axis =
            horizontal ? Vec2{std::cos(rad), std::sin(rad)} : Vec2{-std::sin(rad), std::cos(rad)};
        q.center = q.center + axis * shift;
        (horizontal ? q.size.x : q.size.y) = full * amount;
    }
    DrawItem item;
    item.center = q.center;
    item.size = q.size;
    item.rotation = q.rotation;
    item.clip = view.clip;
    item.sortingLayer = view.sortingLayer;
    item.sortingOrder = view.sortingOrder;
    item.source = &gameObject();
    if (texture_) {
        item.kind = DrawItem::Kind::Texture;
        item.texture = texture_.get();
        item.color = drawnColor();
        out.Add(item);
        return;
    }
    const Look* look = nullptr;
    if (!sprite_.empty()) {
        SpriteLooks& looks = Graphics::Of(runtime()).looks();
        // Resolves again after a name change or once the generation has moved on, so a look
        // pointer from an earlier generation is not used.
        if (!look_ || lookGeneration_ != looks.generation()) {
            look_ = &looks.Resolve(sprite_);
            lookGeneration_ = looks.generation();
        }
        look = look_;
    }
    item.shape = look ? look->shape : LookShape::Rect;
    item.color = look ? Tint(look->color, drawnColor()) : drawnColor();
    out.Add(item);
    if (look && !look->label.empty()) {
        out.SetText(look->label);
    }
}

}  // namespace engine
