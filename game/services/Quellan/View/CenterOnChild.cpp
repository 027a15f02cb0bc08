/*
 * Tracks which slide is nearest the carousel's centre. Once a slide promotion has loaded, Collect
 * gathers the slides and turns the search on. LateUpdate compares the content's position with the
 * last frame's to detect drags and their direction, and calls onScroll on movement, which tells
 * the listeners only when the nearest entry changes.
 */
#include "game/services/Quellan/View/CenterOnChild.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/View/SlideView.h"

namespace dw::Quellan::View {

// Picks the smallest |s + slideX|; the result counts from 1, and 0 means no slides. With slides at
// 600 and 1800 and contentX -1100, dirX 0 gives distances 500 and 700, so entry 1; dirX -1 moves s
// to -1640, giving 1040 and 160, so entry 2.
int CenterOnChild::NearestIndex(float contentX, float dirX, const std::vector<float>& slideXs) {
    const float s = contentX + dirX * CENTER_FIX;
    int best = 0;
    float bestDistance = 0;
    for (std::size_t i = 0; i < slideXs.size(); ++i) {
        const float d = std::abs(s + slideXs[i]);
        // The first slide is taken unconditionally, and a tie keeps the earlier one.
        if (best == 0 || d < bestDistance) {
            best = static_cast<int>(i) + 1;
            bestDistance = d;
        }
    }
    return best;
}

void CenterOnChild::Awake() {
    engine::GameObject* o = runtime().Find(ViewLifeCycle::kObjectName);
    auto* relay = o != nullptr ? o->GetComponent<ViewLifeCycle>() : nullptr;
    if (relay == nullptr) {
        return;
    }
    viewLifeCycle = relay->RefTo(relay);
    subscription_ = relay->subscribe([self = RefTo(this)](ViewLifeCycle::Status s) {
        CenterOnChild* c = self.Get();
        if (c == nullptr || s != ViewLifeCycle::Status::LOAD_SUCCESS) {
            return;
        }
        if (PromotionData::crossPromotionData.type == PromotionType::SLIDE) {
            c->Collect();
        } else if (ViewLifeCycle* r = c->viewLifeCycle.Get()) {
            r->unsubscribe(c->subscription_);
        }
    });
}

void CenterOnChild::Collect() {
    // Starting over keeps a repeated load from listing slides twice, and the empty entry lines the
    // indices up with NearestIndex.
    contents.assign(1, {});
    engine::GameObject* content = runtime().Find("Content");
    if (content == nullptr) {
        return;
    }
    for (engine::Transform* child : content->transform().children()) {
        if (child->gameObject().GetComponent<SlideView>() == nullptr) {
            continue;
        }
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) {
            contents.push_back(rect->RefTo(rect));
        }
    }
    active_ = true;
}

void CenterOnChild::LateUpdate() {
    engine::RectTransform* content = contentContainer.Get();
    if (content == nullptr) {
        return;
    }
    const bool held = engine::Input::pointerHeld();
    const engine::Vec2 at = content->anchoredPosition();
    // Movement is required because a zero length would spoil the division below.
    if (held && hasLast_ && (at.x != lastContent_.x || at.y != lastContent_.y)) {
        const float dx = at.x - lastContent_.x;
        const float dy = at.y - lastContent_.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        scrollDir = {dx / length, dy / length};
        if (!dragging_) {
            dragging_ = true;
            if (onDrag) {
                onDrag(true);
            }
        }
    }
    if (!held && dragging_) {
        dragging_ = false;
        if (onDrag) {
            onDrag(false);
        }
    }
    const bool moved = !hasLast_ || at.x != lastContent_.x || at.y != lastContent_.y;
    // Updated only now, since both the drag test and moved need the previous frame's position.
    lastContent_ = at;
    hasLast_ = true;
    if (moved) {
        onScroll();
    }
}

void CenterOnChild::onScroll() {
    engine::RectTransform* content = contentContainer.Get();
    if (!active_ || content == nullptr) {
        return;
    }
    std::vector<float> xs;
    for (std::size_t i = 1; i < contents.size(); ++i) {
        const engine::RectTransform* slide = contents[i].Get();
        // A slide that is gone still adds an entry, so those after it keep their indices.
        xs.push_back(slide != nullptr ? slide->transform().localPosition().x : 0);
    }
    const int index = NearestIndex(content->transform().localPosition().x, scrollDir.x, xs);
    if (index != lastIndex) {
        const int previous = lastIndex;
        // Stored before the listeners run, so one that causes another onScroll is not told of the
        // same change again.
        lastIndex = index;
        const auto listeners = onChangeCenterContent;
        for (const auto& listener : listeners) {
            if (listener) {
                listener(index, previous);
            }
        }
    }
}

}  // namespace dw::Quellan::View
