#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"

namespace dw {

// The hero's invincibility: a timed state in which damage is ignored, the
// hero steps and animates faster and flashes yellow and white. A start while
// it lasts replaces the remaining time, never adds to it; the hero's death
// does not end it.
//
// Needs registered before it: PlayerMover, PlayerControl and
// PlayerAnimController (the Boost skill starts the state at creation), and
// BalanceManager.
class PlayerMatchless : public engine::Component {
public:
    inline static engine::Ref<PlayerMatchless> instance;

    static constexpr engine::Color kFlashColor{1, 0.92156863f, 0.015686275f, 1};

    // Scene data: the hero's part sprites that flash, and the effect shown
    // while the state lasts.
    std::vector<engine::Ref<engine::SpriteRenderer>> playerSr;
    engine::Ref<engine::GameObject> effect;

    // Copies of BalanceManager defaultMathlessTime and mathlessRisingValue.
    float defaultRunTime = 0;
    float risingTime = 0;
    // defaultRunTime + risingTime x the invincibility level, in seconds.
    float runTime = 0;
    // Seconds of the state being started.
    float wait = 0;
    // The looping flash.
    engine::Ref<engine::Tween> seq;

    bool isMathless() const { return isMathless_; }

    // For runTime (a staged blue potion), for `time` seconds (the Boost
    // skill), and for 5 s (an endless blue potion).
    void DoBeingMathless();
    void DoBeingMathless(float time);
    void RentBeingMathless();

    void StartEffect();
    // Every flashing sprite back to white.
    void ResetEffect();
    // "Do": holds the state for `wait` seconds of game time.
    engine::Routine Do();
    // "CountEffectTime": drains the bar once per physics step.
    engine::Routine CountEffectTime(float fullTime);

    void Awake() override;

private:
    void Begin(float duration);

    bool isMathless_ = false;
};

}  // namespace dw
