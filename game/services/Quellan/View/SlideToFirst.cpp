/*
 * Registers one handler with the promotion in Awake() that rewinds the scroll view at each SHOW.
 */
#include "game/services/Quellan/View/SlideToFirst.h"

#include "engine/ScrollView.h"
#include "game/services/Quellan/CrossPromotion.h"

namespace dw::Quellan::View {

void SlideToFirst::Awake() {
    if (!crossPromotion) {
        crossPromotion = CrossPromotion::instance;
    }
    if (CrossPromotion* c = crossPromotion.Get()) {
        // The handler is not removed here, so it holds a Ref and does nothing once the component
        // is gone.
        c->onStateChange.emplace_back([self = RefTo(this)](CrossPromotion::Status s) {
            SlideToFirst* first = self.Get();
            engine::ScrollView* scroll = first != nullptr ? first->scrollRect.Get() : nullptr;
            if (scroll != nullptr && s == CrossPromotion::Status::SHOW) {
                scroll->SetNormalizedPosition({0, 1});
            }
        });
    }
}

}  // namespace dw::Quellan::View
