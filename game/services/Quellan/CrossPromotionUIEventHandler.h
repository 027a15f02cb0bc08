#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/services/Quellan/PromotionType.h"

namespace dw::Quellan {

class CrossPromotion;
namespace Event {
class ClickTracker;
}

// The promotion's buttons: the close hides the promotion, a tap on the
// picture or a slide opens the promoted game's store page and reports the
// click. Lives on the object named "CrossPromotion".
class CrossPromotionUIEventHandler : public engine::Component {
public:
    engine::Ref<CrossPromotion> crossPromotion;
    engine::Ref<Event::ClickTracker> clickTracker;

    void onHide();
    void onImageTypeClick();
    void onSlideTypeClick();

private:
    void OnClick(PromotionType type);
};

}  // namespace dw::Quellan
