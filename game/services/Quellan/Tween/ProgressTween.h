#pragma once

#include <functional>

#include "engine/Ref.h"
#include "game/services/Quellan/Tween/QuellanTween.h"

namespace engine {
class Image;
}

namespace dw::Quellan::Tween {

// Fills an image from 0 to 1 with the plain progress (no curve); its end
// event runs once at the end of every run.
class ProgressTween : public QuellanTween {
public:
    engine::Ref<engine::Image> image;
    std::function<void()> endTweenEvent;

    void Awake() override;
    void playReverse() override { resetToBegining(); }
    void resetToBegining() override;
    void toEndFrame() override { SetFill(1); }

protected:
    void onTweenStart() override {}
    void onTween() override { SetFill(progress()); }
    void onTweenEnd() override;

private:
    void SetFill(float amount);
};

}  // namespace dw::Quellan::Tween
