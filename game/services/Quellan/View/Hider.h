#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/services/Quellan/PromotionType.h"

namespace dw::Quellan {
class CrossPromotion;
}

namespace dw::Quellan::View {

// Switches a layout's container off when its layout is not used: the
// install or access request failed, the access data chose the other
// layout, or the pictures failed to load.
class Hider : public engine::Component {
public:
    PromotionType type = PromotionType::IMAGE;
    engine::Ref<CrossPromotion> crossPromotion;

    void Awake() override;
    void hide();
};

}  // namespace dw::Quellan::View
