/*
 * Computes UI rectangles on demand from anchors, pivot and sizeDelta. A rectangle depends on its
 * parent's, so rect() and parentRect() call each other up the hierarchy until a screen canvas, a
 * parent without a RectTransform or the root ends the climb. Positions are converted to and from
 * the transform's local position through AnchorReference().
 */
#include "engine/RectTransform.h"

#include <optional>

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// A root canvas of the screen modes has the screen's size whatever its own
// numbers say, so elements laid out before its first fit (inside a scene
// builder) hang from the right edges.
std::optional<Rect> CanvasRect(const GameObject& o) {
    Canvas* c = o.GetComponent<Canvas>();
    if (!c || c->renderMode == CanvasRenderMode::WorldSpace || !c->isRootCanvas()) {
        return std::nullopt;
    }
    const Vec2 s = c->ScreenSize();
    // Centred on the canvas's origin, whatever pivot its RectTransform has.
    return Rect{-s.x / 2, -s.y / 2, s.x, s.y};
}

}  // namespace

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) {
        return {};
    }
    if (const auto* pr = parent->gameObject().GetComponent<RectTransform>()) {
        return pr->rect();
    }
    return CanvasRect(parent->gameObject()).value_or(Rect{});
}

Rect RectTransform::rect() const {
    if (const auto canvas = CanvasRect(gameObject())) {
        return *canvas;
    }
    const Vec2 parentSize = parentRect().size();
    // With a parent 200 wide, anchors 0 to 1 and sizeDelta -20, the width is 180; a pivot of 0.5
    // then puts the left edge at -90.
    const Vec2 s = sizeDelta + Mul(parentSize, anchorMax - anchorMin);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - Mul(parentRect().size(), anchorMax - anchorMin);
}

Vec2 RectTransform::AnchorReference() const {
    const Rect p = parentRect();
    // With stretched anchors the reference lies between them at the pivot's fraction: anchors 0.2
    // and 0.6 with pivot 0.5 give 0.4 of the parent.
    const Vec2 a{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return p.min() + Mul(p.size(), a);
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 lp = transform().localPosition();
    return Vec2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec2 at = AnchorReference() + position;
    const Vec3 lp = transform().localPosition();
    transform().SetLocalPosition({at.x, at.y, lp.z});
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) {
        return *r;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Comes last because the conversion to a local position reads the anchors set above.
    SetAnchoredPosition({0, 0});
}

}  // namespace engine
