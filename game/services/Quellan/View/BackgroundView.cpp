/*
 * Turns life-cycle statuses into touch blocking and a fade of the backdrop. followLoad sees each
 * status first, and the switch handles only those it does not claim.
 */
#include "game/services/Quellan/View/BackgroundView.h"

#include "engine/GameObject.h"
#include "game/services/Quellan/Tween/ColorTween.h"

namespace dw::Quellan::View {

void BackgroundView::Awake() {
    View::Awake();
    if (auto* tween = gameObject().GetComponent<Tween::ColorTween>()) {
        tweener = tween->RefTo(tween);
    }
}

void BackgroundView::onViewStateChange(ViewLifeCycle::Status status) {
    if (followLoad(status, type)) {
        return;
    }
    using S = ViewLifeCycle::Status;
    switch (status) {
        case S::INIT:
            setRaycast(false);
            break;
        case S::SHOW:
            setRaycast(true);
            // The tween is optional: without one, only the touch setting changes.
            if (Tween::ColorTween* t = tweener.Get()) {
                t->play();
            }
            break;
        case S::HIDE:
            // Touches are released as the fade-out begins, not when it ends.
            setRaycast(false);
            if (Tween::ColorTween* t = tweener.Get()) {
                t->playReverse();
            }
            break;
        default:
            break;
    }
}

}  // namespace dw::Quellan::View
