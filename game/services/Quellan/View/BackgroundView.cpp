#include "game/services/Quellan/View/BackgroundView.h"

#include "engine/GameObject.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/Tween/ColorTween.h"

namespace dw::Quellan::View {

void BackgroundView::Awake() {
    View::Awake();
    if (auto* tween = gameObject().GetComponent<Tween::ColorTween>()) {
        tweener = tween->RefTo(tween);
    }
}

void BackgroundView::onViewStateChange(ViewLifeCycle::Status status) {
    using S = ViewLifeCycle::Status;
    switch (status) {
        case S::INIT:
            setRaycast(false);
            break;
        case S::LOAD_SUCCESS:
            if (PromotionData::crossPromotionData.type != type) {
                leave();
            }
            break;
        case S::LOAD_FAIL:
            leave();
            break;
        case S::SHOW:
            setRaycast(true);
            if (Tween::ColorTween* t = tweener.Get()) {
                t->play();
            }
            break;
        case S::HIDE:
            setRaycast(false);
            if (Tween::ColorTween* t = tweener.Get()) {
                t->playReverse();
            }
            break;
    }
}

}  // namespace dw::Quellan::View
