#include "game/services/Quellan/View/ButtonView.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"

namespace dw::Quellan::View {

engine::Image* ButtonView::FindRender() {
    engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
}

void ButtonView::onViewStateChange(ViewLifeCycle::Status status) {
    using S = ViewLifeCycle::Status;
    switch (status) {
        case S::LOAD_SUCCESS:
            if (PromotionData::crossPromotionData.type != type) {
                leave();
            }
            break;
        case S::LOAD_FAIL:
            leave();
            break;
        case S::SHOW:
            if (Tween::ScaleTween* scale = showScaleTweener.Get()) {
                scale->play();
            }
            if (Tween::ColorTween* color = showColorTweener.Get()) {
                color->play();
            }
            setRaycast(true);
            break;
        case S::HIDE:
            if (Tween::ScaleTween* scale = showScaleTweener.Get()) {
                scale->startDelay = 0;
                scale->onEnd = {[self = RefTo(this)] {
                    if (ButtonView* v = self.Get()) {
                        v->gameObject().SetActive(false);
                    }
                }};
                scale->playReverse();
            }
            if (Tween::ColorTween* color = showColorTweener.Get()) {
                color->startDelay = 0;
                color->playReverse();
            }
            setRaycast(false);
            break;
        default:
            break;
    }
}

}  // namespace dw::Quellan::View
