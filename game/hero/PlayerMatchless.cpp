/*
 * Runs a timed state with a flashing hero and faster movement. All starts meet in Begin, which
 * launches the flash and two routines: one switches the state on, waits and switches it off again,
 * the other drains the bar. The two keep time separately, so the bar only shows the state and
 * never ends it. What the first routine changes in the mover, the control and the animator it also
 * puts back itself.
 */
#include "game/hero/PlayerMatchless.h"

#include "engine/Runtime.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/TweenManager.h"
#include "game/hero/PlayerAnimController.h"
#include "game/hero/PlayerControl.h"
#include "game/hero/PlayerMatchlessUI.h"
#include "game/hero/PlayerMover.h"
#include "game/hero/PlayerStat.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityStat.h"

namespace dw {
namespace {

// An endless blue potion's fixed time.
constexpr float kRentTime = 5;
// Each half of the flash.
constexpr float kFlashHalf = 0.5f;

// The normal step time, which Do shortens and later restores. Without a registered BalanceManager,
// the default of a fresh one stands in.
float MoveDuration() {
    const BalanceManager* balance = BalanceManager::instance.Get();
    return balance ? balance->moveDuration : BalanceManager{}.moveDuration;
}

}  // namespace

void PlayerMatchless::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    const BalanceManager* balance = BalanceManager::instance.Get();
    const BalanceManager defaults;
    defaultRunTime = (balance ? balance : &defaults)->defaultMathlessTime;
    risingTime = (balance ? balance : &defaults)->mathlessRisingValue;
    isMathless_ = false;
    // Level 0 leaves the default time alone. With a default of 3 s and a rise of 0.1 s, level 20
    // would give 3 + 0.1 x 20 = 5 s.
    runTime = defaultRunTime + risingTime * static_cast<float>(PlayerStat::matchlessLv());
    if (InfinityStat::Get(GameTag::InfSkillType::Boost).isHas()) {
        DoBeingMathless((balance ? balance : &defaults)->skill1_boostTime);
    }
}

void PlayerMatchless::DoBeingMathless() {
    Begin(runTime);
}

void PlayerMatchless::DoBeingMathless(float time) {
    Begin(time);
}

void PlayerMatchless::RentBeingMathless() {
    Begin(kRentTime);
}

// wait must be set before Do starts, because Do takes its duration from that field. Stopping the
// running routines also keeps the old Do from reaching its closing half, which would switch the
// new state off too early.
void PlayerMatchless::Begin(float duration) {
    wait = duration;
    if (isMathless_) {
        // A new start replaces the remaining time; it never adds to it.
        StopAllRoutines();
    }
    StartEffect();
    StartRoutine("Do", Do());
    StartRoutine("CountEffectTime", CountEffectTime(duration));
}

// Builds a loop of two steps, all sprites to the flash colour and then all back to white, 0.5 s
// each and so 1 s a cycle. The previous sequence is killed first, since two loops would fight over
// the same colours.
void PlayerMatchless::StartEffect() {
    if (engine::Tween* previous = seq.Get()) {
        previous->Kill();
    }
    auto& tweens = engine::TweenManager::Of(runtime());
    engine::Sequence& flash = tweens.NewSequence();
    flash.SetTarget(engine::TweenTarget::Of(static_cast<engine::Component&>(*this)));
    bool first = true;
    for (const auto& ref : playerSr) {
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            engine::Tween& t = tweens.ColorTo(*sprite, kFlashColor, kFlashHalf);
            // The first live sprite opens the step with Append and the rest Join it to run
            // alongside. Tracking this by flag rather than by index keeps it right when the
            // leading references are empty.
            first ? flash.Append(t) : flash.Join(t);
            first = false;
        }
    }
    // Set again so that the first white tween opens a second step; otherwise the white tweens
    // would join the yellow ones and run at the same time.
    first = true;
    for (const auto& ref : playerSr) {
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            engine::Tween& t = tweens.ColorTo(*sprite, engine::Color::white(), kFlashHalf);
            first ? flash.Append(t) : flash.Join(t);
            first = false;
        }
    }
    if (flash.size() == 0) {
        // An endless loop of nothing would never advance.
        flash.Kill();
        return;
    }
    flash.SetLoops(-1);
    seq = flash.ref();
}

void PlayerMatchless::ResetEffect() {
    for (const auto& ref : playerSr) {
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            sprite->SetColor(engine::Color::white());
        }
    }
}

engine::Routine PlayerMatchless::Do() {
    const float duration = wait;
    const float moveDuration = MoveDuration();
    if (PlayerMover* mover = PlayerMover::instance.Get()) {
        // The value is a duration, so smaller is faster: a step of 0.2 s becomes 0.16 s.
        mover->SetMoveSpeed(moveDuration * 0.8f);
    }
    if (engine::GameObject* shown = effect.Get()) {
        shown->SetActive(true);
    }
    isMathless_ = true;
    if (PlayerControl* control = PlayerControl::instance.Get()) {
        control->StartSpeedUp();
    }
    if (PlayerAnimController* anim = PlayerAnimController::instance.Get()) {
        anim->StartSpeedUp();
    }

    co_await engine::WaitForSeconds{duration};

    // Each object is looked up again because it may have been destroyed during the wait.
    if (PlayerMover* mover = PlayerMover::instance.Get()) {
        mover->SetMoveSpeed(moveDuration);
    }
    if (engine::GameObject* shown = effect.Get()) {
        shown->SetActive(false);
    }
    // The flash stops before the sprites are painted white; a loop still running would tint them
    // again.
    if (engine::Tween* flash = seq.Get()) {
        flash->Pause();
    }
    ResetEffect();
    isMathless_ = false;
    if (PlayerControl* control = PlayerControl::instance.Get()) {
        control->StopSpeedUp();
    }
    if (PlayerAnimController* anim = PlayerAnimController::instance.Get()) {
        anim->StopSpeedUp();
    }
}

// Waits before the first subtraction, so 5 s at 0.02 s a step takes about 250 draws. The last
// value may fall slightly below 0, which DrawGauge turns into an empty bar.
engine::Routine PlayerMatchless::CountEffectTime(float fullTime) {
    float remaining = fullTime;
    while (true) {
        co_await engine::WaitForFixedUpdate{};
        remaining -= engine::Time::fixedDeltaTime();
        if (PlayerMatchlessUI* ui = PlayerMatchlessUI::instance.Get()) {
            ui->DrawGauge(remaining, fullTime);
        }
        if (remaining <= 0) {
            co_return;
        }
    }
}

}  // namespace dw
