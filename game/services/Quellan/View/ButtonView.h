#pragma once

#include "engine/Ref.h"
#include "game/services/Quellan/PromotionType.h"
#include "game/services/Quellan/View/ResponsiveView.h"

namespace dw::Quellan::Tween {
class ColorTween;
class ScaleTween;
}  // namespace dw::Quellan::Tween

namespace dw::Quellan::View {

// A button of one layout (the close): grows in on show, shrinks away and
// switches itself off on hide; takes touches only while shown. Its picture
// is the parent object's.
class ButtonView : public ResponsiveView {
public:
    PromotionType type = PromotionType::IMAGE;
    engine::Ref<Tween::ScaleTween> showScaleTweener;
    engine::Ref<Tween::ColorTween> showColorTweener;

    void onViewStateChange(ViewLifeCycle::Status status) override;

protected:
    engine::Image* FindRender() override;
};

}  // namespace dw::Quellan::View
