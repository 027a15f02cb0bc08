/*
 * Launches boss volleys at random intervals while the component is enabled. CheckSubAttack tests
 * isRunning on each physics step; when it is clear, it sets the flag, starts MakeRunTime to clear
 * it later, and has DoSubAttack pick and launch a volley.
 */
#include "game/monsters/StageBossSubAttack.h"

#include <cstddef>

#include "engine/Random.h"
#include "game/monsters/BossObstaclePattern.h"

namespace dw {

void StageBossSubAttack::Awake() {
    Init();
}

void StageBossSubAttack::OnEnable() {
    StartRoutine(kCheckRoutine, CheckSubAttack());
    // A MakeRunTime stopped by OnDisable never clears the flag, so it is cleared here.
    // CheckSubAttack waits one physics step before its first test and so finds it false.
    isRunning = false;
}

void StageBossSubAttack::OnDisable() {
    StopAllRoutines();
}

void StageBossSubAttack::Fill() {
    ballPatternStartData = table_.ballPatternStartData;
    ballPatternEndData = table_.ballPatternEndData;
    ballPatternDelayTimes = table_.ballPatternDelayTimes;
    meteorPatternEndData = table_.meteorPatternEndData;
    meteorPatternDelayTimes = table_.meteorPatternDelayTimes;
    minRunningTime = table_.minRunningTime;
    maxRunningTime = table_.maxRunningTime;
    ballDamage = table_.ballDamage;
    meteorDamage = table_.meteorDamage;
    color = table_.color;
}

void StageBossSubAttack::DoSubAttack() {
    BossObstaclePattern* pattern = BossObstaclePattern::instance.Get();
    const bool ball = engine::Random::Range(0, 2) == 1;
    const auto& lists = ball ? ballPatternEndData : meteorPatternEndData;
    const auto& delays = ball ? ballPatternDelayTimes : meteorPatternDelayTimes;
    const int a = engine::Random::Range(0, static_cast<int>(lists.size()));
    if (pattern == nullptr || lists.empty()) {
        return;
    }
    const auto i = static_cast<std::size_t>(a);
    // A list without a delay entry gets 0: with three lists and two delays, index 2 launches with
    // 0.
    const float delay = i < delays.size() ? delays[i] : 0.0f;
    if (ball) {
        pattern->RunBallPattern(ballPatternStartData, lists[i], delay, ballDamage, color);
    } else {
        pattern->RunMeteorPattern(lists[i], delay, meteorDamage, color);
    }
}

engine::Routine StageBossSubAttack::CheckSubAttack() {
    co_await engine::WaitForFixedUpdate{};
    for (;;) {
        if (!isRunning) {
            isRunning = true;
            StartRoutine(kRunTimeRoutine, MakeRunTime());
            DoSubAttack();
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

engine::Routine StageBossSubAttack::MakeRunTime() {
    co_await engine::WaitForSeconds(engine::Random::Range(minRunningTime, maxRunningTime));
    isRunning = false;
}

}  // namespace dw
