/*
 * Passes the promotion's button calls to the controller and the click tracker. Both links are set
 * from outside, and an empty one makes its part a no-op.
 */
#include "game/services/Quellan/CrossPromotionUIEventHandler.h"

#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Event/ClickTracker.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/Util.h"

namespace dw::Quellan {

void CrossPromotionUIEventHandler::onHide() {
    if (CrossPromotion* c = crossPromotion.Get()) {
        c->hide();
    }
}

void CrossPromotionUIEventHandler::onImageTypeClick() {
    OnClick(PromotionType::IMAGE);
}

void CrossPromotionUIEventHandler::onSlideTypeClick() {
    OnClick(PromotionType::SLIDE);
}

// The type comes from the button pressed, the address and game id from the current promotion. The
// store opens even without a tracker.
void CrossPromotionUIEventHandler::OnClick(PromotionType type) {
    const CrossPromotionData& cp = PromotionData::crossPromotionData;
    Util::goMarket(cp.storeUrl);
    if (Event::ClickTracker* tracker = clickTracker.Get()) {
        tracker->trigger(type, cp.gameId);
    }
}

}  // namespace dw::Quellan
