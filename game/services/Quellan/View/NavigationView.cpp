/*
 * Each dot takes its number in Awake, and in Start works out its place and its delay from that
 * number and the picture count. View states then play the show and hide tweens, and the carousel's
 * centre changes play a second colour tween forwards or backwards. The number comes from a static
 * counter shared by the dots, so it follows the order in which they wake.
 */
#include "game/services/Quellan/View/NavigationView.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"
#include "game/services/Quellan/View/CenterOnChild.h"
#include "game/services/Quellan/View/ShowTweens.h"

namespace dw::Quellan::View {

void NavigationView::Awake() {
    View::Awake();
    instanceNum += 1;
    index = instanceNum;
}

void NavigationView::FetchTweens() {
    if (auto* scale = gameObject().GetComponent<Tween::ScaleTween>()) {
        showScaleTweener = scale->RefTo(scale);
    }
    const auto colors = gameObject().GetComponents<Tween::ColorTween>();
    // The two colour tweens are told apart only by their order on the object: the first fades the
    // dot in, the second marks the centred slide.
    if (!colors.empty()) {
        showColorTweener = colors[0]->RefTo(colors[0]);
    }
    if (colors.size() > 1) {
        slideTweener = colors[1]->RefTo(colors[1]);
    }
}

void NavigationView::Start() {
    View::Start();
    count_ = static_cast<int>(PromotionData::crossPromotionData.resourceUrl.size());
    if (engine::GameObject* box = runtime().Find("TypeSlide")) {
        if (auto* center = box->GetComponent<CenterOnChild>()) {
            center->onChangeCenterContent.emplace_back([self = RefTo(this)](int now, int last) {
                if (NavigationView* v = self.Get()) {
                    v->onChangeCenterContent(now, last);
                }
            });
        }
    }
    if (engine::GameObject* row = runtime().Find("Navigation")) {
        transform().SetParent(&row->transform(), false);
    }
    // Set after the parent, since the position is local to the row. With 3 dots, PositionX gives
    // 82, 0 and -82 for indexes 1, 2 and 3, so the highest index stands leftmost.
    transform().SetLocalPosition({static_cast<float>(PositionX(count_, index)), -809, 0});
    FetchTweens();
    // With 3 dots the delays are 0.7 s for index 3, 0.8 s for index 2 and 0.9 s for index 1.
    const float delay = ShowDelay(count_, index);
    if (Tween::ScaleTween* scale = showScaleTweener.Get()) {
        scale->startDelay = delay;
    }
    if (Tween::ColorTween* color = showColorTweener.Get()) {
        color->startDelay = delay;
    }
}

void NavigationView::onViewStateChange(ViewLifeCycle::Status status) {
    if (followLoad(status, PromotionType::SLIDE)) {
        return;
    }
    if (status == ViewLifeCycle::Status::SHOW) {
        // SHOW may find the tween references still empty, so they are fetched before playing.
        if (!showScaleTweener) {
            FetchTweens();
        }
        ShowTweens::OnEnd lightUp;
        if (index == count_) {
            // The first picture's dot shows as the centred one.
            lightUp = [self = RefTo(this)] {
                NavigationView* v = self.Get();
                if (engine::Image* image = v ? v->render.Get() : nullptr) {
                    image->SetColor(engine::Color::white());
                }
            };
        }
        ShowTweens::Show(showScaleTweener.Get(), showColorTweener.Get(), std::move(lightUp));
    } else if (status == ViewLifeCycle::Status::HIDE) {
        ShowTweens::Hide(showScaleTweener.Get(), nullptr);
    }
}

void NavigationView::onChangeCenterContent(int indexOfCenter, int indexOfLastCenter) {
    // -1 means no slide was centred before. The first dot is lit by the end of its show tween
    // instead, so nothing plays here.
    if (indexOfLastCenter == -1) {
        return;
    }
    Tween::ColorTween* slide = slideTweener.Get();
    if (slide == nullptr) {
        return;
    }
    if (index == indexOfCenter) {
        slide->play();
    } else if (index == indexOfLastCenter) {
        slide->playReverse();
    }
}

}  // namespace dw::Quellan::View
