/*
 * Eases the carousel's content toward the snap position of the centred slide. A relay subscription
 * made in Awake() rebuilds the positions at each SHOW, onChangeCenterContent() picks the target,
 * and the drag hooks switch isSnapEnable, without which Update() does nothing. Positions and
 * target share one order, with entry 0 the furthest right.
 */
#include "game/services/Quellan/View/ScrollSnapper.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/PromotionData.h"

namespace dw::Quellan::View {

std::vector<engine::Vec2> ScrollSnapper::SnapPositions(int count) {
    std::vector<engine::Vec2> out;
    if (count <= 0) {
        return out;
    }
    // Integer arithmetic throughout: for 3 slides a is 3650, the step is 1216 and the positions
    // are 1825, 609 and -607.
    const int a = count * 1200 + 50;
    for (int i = 0; i < count; ++i) {
        out.push_back({static_cast<float>(a / 2 - i * (a / count)), 0});
    }
    return out;
}

void ScrollSnapper::Awake() {
    engine::GameObject* o = runtime().Find(ViewLifeCycle::kObjectName);
    auto* relay = o != nullptr ? o->GetComponent<ViewLifeCycle>() : nullptr;
    if (relay == nullptr) {
        return;
    }
    viewLifeCycle = relay->RefTo(relay);
    subscription_ = relay->subscribe([self = RefTo(this)](ViewLifeCycle::Status s) {
        ScrollSnapper* snapper = self.Get();
        if (snapper == nullptr) {
            return;
        }
        const CrossPromotionData& cp = PromotionData::crossPromotionData;
        // With no slide layout to serve, the snapper stops listening, so a later SHOW no longer
        // refills the positions.
        if (s == ViewLifeCycle::Status::LOAD_FAIL ||
            (s == ViewLifeCycle::Status::LOAD_SUCCESS && cp.type != PromotionType::SLIDE)) {
            if (ViewLifeCycle* r = snapper->viewLifeCycle.Get()) {
                r->unsubscribe(snapper->subscription_);
            }
            return;
        }
        if (s == ViewLifeCycle::Status::SHOW) {
            snapper->numOfContent = static_cast<int>(cp.resourceUrl.size());
            snapper->posOnContent = SnapPositions(snapper->numOfContent);
            snapper->targetIndex = 0;
        }
    });
}

void ScrollSnapper::onChangeCenterContent(int indexOfCenter, int) {
    // Turns a number counted from 1 into a position index in the opposite order: with 3 slides, 3
    // gives 0 and 1 gives 2. A 0 would give 3, which Update() rejects as out of range.
    targetIndex = numOfContent - indexOfCenter;
}

void ScrollSnapper::Update() {
    engine::RectTransform* content = contentTrans.Get();
    if (!isSnapEnable || content == nullptr || targetIndex < 0 ||
        targetIndex >= static_cast<int>(posOnContent.size())) {
        return;
    }
    const engine::Vec2 target = posOnContent[static_cast<std::size_t>(targetIndex)];
    const engine::Vec2 current = content->anchoredPosition();
    // At 60 frames a second t is about 0.25; the cap at 1 keeps a long frame from overshooting.
    const float t =
        std::min(1.0f, static_cast<float>(engine::Time::unscaledDeltaTime()) * SNAP_SPEED);
    const engine::Vec2 next{current.x + (target.x - current.x) * t,
                            current.y + (target.y - current.y) * t};
    content->SetAnchoredPosition(next);
    const float dx = next.x - target.x;
    const float dy = next.y - target.y;
    // Each step below the cap covers only part of the distance left, so the last stretch is set
    // outright and snapping ends until the next OnEndDrag().
    if (std::sqrt(dx * dx + dy * dy) < LAST_SNAP) {
        content->SetAnchoredPosition(target);
        isSnapEnable = false;
    }
}

}  // namespace dw::Quellan::View
