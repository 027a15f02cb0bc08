#pragma once

#include "game/services/Quellan/Tween/QuellanTween.h"

namespace dw::Quellan::Tween {

// Moves the local y position from where it is at the start to targetLocalY;
// a reverse run swaps the two ends and swaps them back when it ends.
class MoveYTween : public QuellanTween {
public:
    float targetLocalY = 0;
    float distanceY = 0;
    float startY = 0;
    bool isSwaped = false;

    void Awake() override { KeepOriginalStartDelay(); }
    void playReverse() override;
    void resetToBegining() override { SetY(startY); }
    void toEndFrame() override { SetY(targetLocalY); }

protected:
    void onTweenStart() override;
    void onTween() override { SetY(startY - distanceY * curveValue()); }
    void onTweenEnd() override;

private:
    void SetY(float y);
};

}  // namespace dw::Quellan::Tween
