#pragma once

#include "engine/Ref.h"
#include "game/services/Quellan/View/ResponsiveView.h"

namespace dw::Quellan {
class TextureLifeCycle;
namespace Http {
class TextureLoader;
}
namespace Tween {
class ColorTween;
class ScaleTween;
}  // namespace Tween
}  // namespace dw::Quellan

namespace dw::Quellan::View {

// The single-picture layout: draws the promotion's first picture when the
// counter starts loading, grows and fades in on show, and on hide shrinks
// away and hides its container.
class ImageView : public ResponsiveView {
public:
    engine::Ref<Tween::ScaleTween> showScaleTweener;
    engine::Ref<Tween::ColorTween> showColorTweener;
    engine::Ref<Http::TextureLoader> textureLoader;
    engine::Ref<TextureLifeCycle> textureLifeCycle;

    void Awake() override;
    void onViewStateChange(ViewLifeCycle::Status status) override;

    // The address drawn, empty before.
    const std::string& shownAddress() const { return shownAddress_; }

private:
    void OnTextureState(int state);
    std::string shownAddress_;
    bool listening_ = true;
};

}  // namespace dw::Quellan::View
