#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/services/Quellan/View/View.h"

namespace dw::Quellan {
class TextureLifeCycle;
namespace Http {
class TextureLoader;
}
namespace Tween {
class ColorTween;
class QuellanTween;
class ScaleTween;
}  // namespace Tween
}  // namespace dw::Quellan

namespace dw::Quellan::View {

// One picture of the carousel. Slides are numbered from 1 as they are
// made; slide i sits (i - 1) terms left of the right end and shows the
// address N - i, so the first address is the leftmost slide.
class SlideView : public View {
public:
    static constexpr engine::Vec2 VIEW_SIZE{1000, 1500};
    static constexpr int TERM = 1200;
    inline static int instanceNum = 0;

    int index = 0;
    engine::Ref<Tween::ScaleTween> showScaleTweener;
    engine::Ref<Tween::ColorTween> showColorTweener;
    engine::Ref<Http::TextureLoader> textureLoader;

    void Awake() override;
    void Start() override;
    void onViewStateChange(ViewLifeCycle::Status status) override;

    // The slide's local x for N slides.
    static int PositionX(int count, int index) {
        return ((count - 1) * TERM) / 2 - (index - 1) * TERM;
    }
    const std::string& shownAddress() const { return shownAddress_; }

private:
    void FetchTweens();
    void OnShowEnd();
    void OnHideEnd();
    std::string shownAddress_;
};

}  // namespace dw::Quellan::View
