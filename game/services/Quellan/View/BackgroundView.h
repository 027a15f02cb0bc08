#pragma once

#include "engine/Ref.h"
#include "game/services/Quellan/PromotionType.h"
#include "game/services/Quellan/View/View.h"

namespace dw::Quellan::Tween {
class ColorTween;
}

namespace dw::Quellan::View {

// The shade behind one layout: takes touches only while the promotion
// shows, fading in on show and out on hide.
class BackgroundView : public View {
public:
    PromotionType type = PromotionType::IMAGE;
    engine::Ref<Tween::ColorTween> tweener;

    void Awake() override;
    void onViewStateChange(ViewLifeCycle::Status status) override;
};

}  // namespace dw::Quellan::View
