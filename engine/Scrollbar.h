#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"

namespace engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, BottomToTop };

// A track with a handle: `value` (0..1) says where the handle sits along
// the track, `size` (0..1) what share of the track the handle covers. The
// handle is laid out by anchors inside its parent's rectangle. Pressing or
// dragging on the track moves the handle to the pointer.
class Scrollbar : public Component, public PointerHandler {
public:
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    // Clamps to 0..1; listeners hear a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);
    void AddValueListener(std::function<void(float)> listener);

    bool TakesPointerEvent(PointerEventKind kind) const override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    void OnEnable() override;

private:
    void UpdateHandle();
    void FollowPointer(Vec2 screen);

    float value_ = 0;
    float size_ = 0.2f;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
