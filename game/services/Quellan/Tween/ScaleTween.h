#pragma once

#include "engine/Math.h"
#include "game/services/Quellan/Tween/QuellanTween.h"

namespace dw::Quellan::Tween {

// Scales from fromScale to toScale; may play when created and put the
// object at startPosition at its first start. A reverse run swaps the two
// scales until it ends.
class ScaleTween : public QuellanTween {
public:
    engine::Vec3 fromScale{1, 1, 1};
    engine::Vec3 toScale{1, 1, 1};
    bool playOnStart = false;
    bool repositionAtStart = false;
    engine::Vec3 startPosition{};
    engine::Vec3 deltaScale{};
    bool isSwaped = false;

    void Awake() override;
    void playReverse() override;
    void resetToBegining() override { transform().SetLocalScale(fromScale); }
    void toEndFrame() override { transform().SetLocalScale(toScale); }
    // Starts a new run even while one is going.
    void playTween();
    void playReverseTween();

protected:
    void onTweenStart() override;
    void onTween() override { transform().SetLocalScale(fromScale - deltaScale * curveValue()); }
    void onTweenEnd() override;
};

}  // namespace dw::Quellan::Tween
