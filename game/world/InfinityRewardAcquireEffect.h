#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// The endless scene's unlock animation, played when a run passes a skill's
// depth for the first time: a burst, the skill's picture rising, growing
// and spinning for a second under a caption that fades in, then settling
// back over half a second, all on game time. Every widget is scene data.
class InfinityRewardAcquireEffect : public engine::Component {
public:
    static constexpr float rewardImageStartYpos = -850;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kSettleSeconds = 0.5f;

    // The registered animation: the first one while none is alive.
    inline static engine::Ref<InfinityRewardAcquireEffect> instance;

    // The picture that flies up (its scale is in the picture's own units).
    engine::Ref<engine::RectTransform> rewardImageTr;
    engine::Vec2 rewardImageStartScale{600, 600};
    engine::Ref<engine::ParticleSystem> blastEffect;
    engine::Ref<engine::Text> acquireText;
    // Hidden while the animation runs.
    engine::Ref<engine::Text> nextRewardMeterText;
    engine::Color acquireTextStartColor{1, 1, 1, 0};
    engine::Color acquireTextEndColor{1, 1, 1, 1};

    // Plays the animation; at its end skill idx becomes the shown target,
    // and a best past the last skill's depth hides the target widgets.
    void DoAnim(int idx, int bestScore);

    void Awake() override;

private:
    void Finish(int idx, int bestScore);
};

}  // namespace dw
