#pragma once

#include "engine/Ref.h"
#include "game/services/Quellan/View/View.h"

namespace dw::Quellan::Tween {
class ColorTween;
class ScaleTween;
}  // namespace dw::Quellan::Tween

namespace dw::Quellan::View {

// One navigation dot under the carousel, numbered from 1 as made; dot i
// stands for slide i. The dots appear one after another (the first
// picture's first) and the centred slide's dot lights up.
class NavigationView : public View {
public:
    static constexpr int TERM = 82;
    inline static int instanceNum = 0;

    int index = 0;
    engine::Ref<Tween::ScaleTween> showScaleTweener;
    engine::Ref<Tween::ColorTween> showColorTweener;
    engine::Ref<Tween::ColorTween> slideTweener;

    void Awake() override;
    void Start() override;
    void onViewStateChange(ViewLifeCycle::Status status) override;
    void onChangeCenterContent(int indexOfCenter, int indexOfLastCenter);

    static int PositionX(int count, int index) {
        return ((count - 1) * TERM) / 2 - (index - 1) * TERM;
    }
    static float ShowDelay(int count, int index) {
        return 0.7f + 0.1f * static_cast<float>(count - index);
    }

private:
    void FetchTweens();
    int count_ = 0;
};

}  // namespace dw::Quellan::View
