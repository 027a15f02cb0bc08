#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/services/Quellan/Tween/QuellanTween.h"

namespace dw::Quellan::Tween {

// Moves the local x position from where it is at the start to targetLocalX.
// Reversing only jumps back to the start.
class MoveXTween : public QuellanTween {
public:
    float targetLocalX = 0;
    float distanceX = 0;
    float startX = 0;

    void Awake() override { KeepOriginalStartDelay(); }
    void playReverse() override;
    void resetToBegining() override { SetX(startX); }
    void toEndFrame() override { SetX(targetLocalX); }

protected:
    void onTweenStart() override;
    void onTween() override { SetX(startX - distanceX * curveValue()); }
    void onTweenEnd() override { SetX(targetLocalX); }

private:
    void SetX(float x);
};

}  // namespace dw::Quellan::Tween
