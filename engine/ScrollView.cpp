/*
 * Scrolls by moving the content's transform under the viewport. No scroll position is stored: it
 * is worked out from the two rectangles each time it is needed. Drags, scrollbar values and the
 * position setters all end in MoveContent, which holds the content to its edges, moves it and
 * refreshes the scrollbars. bounds supplies both rectangles in the viewport's space, which is also
 * the space that steps are measured in.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scrollbar.h"
#include "engine/WorldPose.h"

namespace engine {
namespace {

// The position along one axis: 0 with the content's low edge on the view's,
// 1 with its high edge on the view's.
float Normalized(float viewMin, float viewSize, float contentMin, float contentSize) {
    // How far the content can travel: a view of 100 over content of 300 leaves 200, and a view
    // that starts 50 above the content's low edge then gives 0.25.
    const float free = contentSize - viewSize;
    // Content that fits has no range to divide by, so the answer is one end or the other.
    if (free <= 0) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / free;
}

}  // namespace

RectTransform* ScrollView::viewRect() {
    if (RectTransform* v = viewport.Get()) {
        return v;
    }
    return &RectTransform::Of(gameObject());
}

std::optional<ScrollView::Bounds> ScrollView::bounds() {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) {
        return std::nullopt;
    }
    const Rect r = c->rect();
    const WorldPose pose = WorldPose::Of(c->transform());
    Vec2 lo{1e30f, 1e30f};
    Vec2 hi{-1e30f, -1e30f};
    // Two opposite corners go through world space into the viewport's. Taking the minimum and
    // maximum of both keeps the rectangle ordered when a negative scale swaps them.
    for (const Vec2 corner : {r.min(), r.max()}) {
        const Vec3 local =
            v->transform().InverseTransformPoint(pose.Apply({corner.x, corner.y, 0}));
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    return Bounds{v->rect(), Rect::MinMax(lo, hi)};
}

Vec2 ScrollView::normalizedPosition() {
    const auto b = bounds();
    if (!b) {
        return {};
    }
    return {Normalized(b->view.x, b->view.width, b->content.x, b->content.width),
            Normalized(b->view.y, b->view.height, b->content.y, b->content.height)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const auto b = bounds();
    if (!b) {
        return;
    }
    Vec2 step;
    const float freeX = b->content.width - b->view.width;
    const float freeY = b->content.height - b->view.height;
    if (freeX > 0) {
        // Solves Normalized for the content's start: with the view at 0, 200 free and position 1,
        // the content has to start at -200.
        step.x = (b->view.x - Clamp01(position.x) * freeX) - b->content.x;
    }
    if (freeY > 0) {
        step.y = (b->view.y - Clamp01(position.y) * freeY) - b->content.y;
    }
    MoveContent(step);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollView::MoveContent(Vec2 step) {
    RectTransform* c = content.Get();
    const auto b = bounds();
    if (!c || !b) {
        return;
    }
    // Keep the view inside the content on each axis that scrolls.
    auto clampAxis = [](float move, float viewMin, float viewSize, float contentMin,
                        float contentSize) {
        const float moved = contentMin + move;
        const float low = viewMin + viewSize - contentSize;  // content's lowest start
        const float high = viewMin;
        // Must come before the clamp: with content smaller than the view, low exceeds high, which
        // std::clamp doesn't allow.
        if (contentSize <= viewSize) {
            return 0.0f;
        }
        // For a view from 0 to 100 and content 300 long, the start may lie from -200 to 0, so a
        // move of 30 from -10 is cut to 10.
        return std::clamp(moved, low, high) - contentMin;
    };
    step.x = clampAxis(step.x, b->view.x, b->view.width, b->content.x, b->content.width);
    step.y = clampAxis(step.y, b->view.y, b->view.height, b->content.y, b->content.height);
    if (step.x == 0 && step.y == 0) {
        return;
    }
    // From the viewport's space into the content's parent's.
    const WorldPose viewPose = WorldPose::Of(viewRect()->transform());
    const Transform* parent = c->transform().parent();
    const Vec2 parentScale = parent ? WorldPose::Of(*parent).scale : Vec2{1, 1};
    auto div = [](float v, float by) { return by == 0 ? 0.0f : v / by; };
    const Vec3 lp = c->transform().localPosition();
    // The view's scale turns the step into world size, and the parent's scale turns that into
    // local size: a step of 10 with scales 2 and 4 moves 5. A scale of zero gives no movement
    // instead of a division by zero.
    c->transform().SetLocalPosition({lp.x + div(step.x * viewPose.scale.x, parentScale.x),
                                     lp.y + div(step.y * viewPose.scale.y, parentScale.y), lp.z});
    UpdateScrollbars();
}

bool ScrollView::TakesPointerEvent(PointerEventKind kind) const {
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag ||
           kind == PointerEventKind::EndDrag;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float ppu = canvas ? canvas->View().pixelsPerUnit : 1;
    const WorldPose viewPose = WorldPose::Of(viewRect()->transform());
    auto div = [](float v, float by) { return by == 0 ? 0.0f : v / by; };
    // Pixels become viewport units: a drag of 50 at 100 pixels per unit and scale 1 moves 0.5. The
    // two flags bind drags alone; the setters and scrollbars move either axis.
    MoveContent({horizontal ? div(e.delta.x, viewPose.scale.x * ppu) : 0,
                 vertical ? div(e.delta.y, viewPose.scale.y * ppu) : 0});
}

void ScrollView::Start() {
    // The scrollbar may outlive this view, so its listener holds a Ref and looks the view up on
    // each call.
    auto self = RefTo(this);
    for (Scrollbar* bar : {horizontalScrollbar.Get(), verticalScrollbar.Get()}) {
        if (!bar) {
            continue;
        }
        const bool isVertical = bar == verticalScrollbar.Get();
        bar->AddValueListener([self, isVertical](float v) {
            ScrollView* view = self.Get();
            // Values that arrive while UpdateScrollbars writes to the bars are ignored, or they
            // would move the content again.
            if (!view || view->updating_) {
                return;
            }
            // Read afresh, so the other axis keeps its place.
            Vec2 n = view->normalizedPosition();
            (isVertical ? n.y : n.x) = v;
            view->SetNormalizedPosition(n);
        });
    }
    UpdateScrollbars();
}

void ScrollView::LateUpdate() {
    // Picks up changes that don't pass through MoveContent, such as content that was resized.
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
    const auto b = bounds();
    if (!b) {
        return;
    }
    updating_ = true;
    const Vec2 n = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        // The size is the visible share: 100 of 300 gives a third, and content that fits or has no
        // width gives 1.
        h->SetSize(b->content.width > 0 ? std::min(1.0f, b->view.width / b->content.width) : 1);
        h->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* v = verticalScrollbar.Get()) {
        v->SetSize(b->content.height > 0 ? std::min(1.0f, b->view.height / b->content.height) : 1);
        v->SetValueWithoutNotify(n.y);
    }
    updating_ = false;
}

}  // namespace engine
