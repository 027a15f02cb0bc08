#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Rect.h"
#include "engine/Ref.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A viewport over a larger content rectangle that the pointer drags along
// the axes it allows (the shop's tabs). The content stops at its edges. Normalised positions run
// from 0 (left, bottom) to 1 (right, top); scrollbars follow the content and
// move it. The viewport clips when it carries a RectMask.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    // The scroll view's own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    bool TakesPointerEvent(PointerEventKind kind) const override;
    void OnDrag(const PointerEventData& e) override;

    void Start() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view;
        Rect content;  // both in the viewport's own space
    };
    RectTransform* viewRect();
    std::optional<Bounds> bounds();
    // Moves the content by a step in the viewport's space, then back inside.
    void MoveContent(Vec2 step);
    void UpdateScrollbars();

    bool updating_ = false;
};

}  // namespace engine
