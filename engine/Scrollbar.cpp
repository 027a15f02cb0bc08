/*
 * Turns a value and a size into the anchors of a handle, and turns pointer positions back into a
 * value. A press or a drag goes through FollowPointer to SetValue, which tells the listeners.
 * Every change of value or size ends in UpdateHandle, so the handle matches the stored numbers.
 */
#include "engine/Scrollbar.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void Scrollbar::SetValue(float v) {
    // Compared after clamping: at value 1, setting 1.5 stores 1 again and no listener is called.
    const float before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) {
        // The loop runs over a copy, so a listener may add another listener without invalidating
        // the iteration.
        const auto listeners = listeners_;
        for (const auto& l : listeners) {
            l(value_);
        }
    }
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = Clamp01(v);
    UpdateHandle();
}

void Scrollbar::SetSize(float s) {
    size_ = Clamp01(s);
    UpdateHandle();
}

void Scrollbar::AddValueListener(std::function<void(float)> listener) {
    listeners_.push_back(std::move(listener));
}

bool Scrollbar::TakesPointerEvent(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::BeginDrag ||
           kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    FollowPointer(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    FollowPointer(e.position);
}

void Scrollbar::OnEnable() {
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    RectTransform* handle = handleRect.Get();
    if (!handle) {
        return;
    }
    // The handle's low edge has only the uncovered share to move in: value 0.5 with size 0.2 gives
    // 0.4, and the high edge 0.6.
    const float lo = value_ * (1 - size_);
    const int axis = direction == ScrollbarDirection::BottomToTop ? 1 : 0;
    Vec2 mn{0, 0};
    Vec2 mx{1, 1};
    (axis == 1 ? mn.y : mn.x) = lo;
    (axis == 1 ? mx.y : mx.x) = lo + size_;
    handle->anchorMin = mn;
    handle->anchorMax = mx;
    // With no extra size or offset, the handle fills exactly the span between its anchors.
    handle->sizeDelta = {0, 0};
    handle->SetAnchoredPosition({0, 0});
}

void Scrollbar::FollowPointer(Vec2 screen) {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) {
        return;
    }
    const RenderView view = canvas->View();
    const Vec3 local = transform().InverseTransformPoint(view.ToWorld(screen));
    const Rect track = RectTransform::Of(gameObject()).rect();
    const bool vertical = direction == ScrollbarDirection::BottomToTop;
    const float length = vertical ? track.height : track.width;
    const float start = vertical ? track.y : track.x;
    const float along = vertical ? local.y : local.x;
    const float free = length * (1 - size_);
    // A handle that covers the whole track has nowhere to go, and the division below would be by
    // zero.
    if (free <= 0) {
        return;
    }
    // The handle's middle goes to the pointer. Track from -50, length 100, size 0.2, pointer at 0:
    // (0 + 50 - 10) / 80 = 0.5.
    SetValue((along - start - length * size_ / 2) / free);
}

}  // namespace engine
