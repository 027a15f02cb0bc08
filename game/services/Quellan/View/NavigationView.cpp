#include "game/services/Quellan/View/NavigationView.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"
#include "game/services/Quellan/View/CenterOnChild.h"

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
    transform().SetLocalPosition({static_cast<float>(PositionX(count_, index)), -809, 0});
    FetchTweens();
    const float delay = ShowDelay(count_, index);
    if (Tween::ScaleTween* scale = showScaleTweener.Get()) {
        scale->startDelay = delay;
    }
    if (Tween::ColorTween* color = showColorTweener.Get()) {
        color->startDelay = delay;
    }
}

void NavigationView::onViewStateChange(ViewLifeCycle::Status status) {
    using S = ViewLifeCycle::Status;
    switch (status) {
        case S::LOAD_SUCCESS:
            if (PromotionData::crossPromotionData.type != PromotionType::SLIDE) {
                leave();
            }
            break;
        case S::LOAD_FAIL:
            leave();
            break;
        case S::SHOW:
            if (!showScaleTweener) {
                FetchTweens();
            }
            if (Tween::ScaleTween* scale = showScaleTweener.Get()) {
                scale->play();
            }
            if (Tween::ColorTween* color = showColorTweener.Get()) {
                if (index == count_) {
                    color->onEnd = {[self = RefTo(this)] {
                        NavigationView* v = self.Get();
                        if (engine::Image* image = v ? v->render.Get() : nullptr) {
                            image->SetColor(engine::Color::white());
                        }
                    }};
                }
                color->play();
            }
            break;
        case S::HIDE:
            if (Tween::ScaleTween* scale = showScaleTweener.Get()) {
                scale->startDelay = 0;
                scale->playReverse();
            }
            break;
        default:
            break;
    }
}

void NavigationView::onChangeCenterContent(int indexOfCenter, int indexOfLastCenter) {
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
