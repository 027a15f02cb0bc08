/*
 * Fires the arrows in a repeating cycle. Run starts DoRun only while isAttackMode is set, and
 * clears it so that a second call during a cycle does nothing. DoRun shows the arrow, waits out
 * the cooldown, then starts a timer and MoveArrow side by side. Whichever of the two ends the
 * flight stops the other and calls EndFlight, which sets isAttackMode again and selects the next
 * arrow.
 */
#include "game/monsters/ArrowShooterObject.h"

#include <algorithm>
#include <cstddef>

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/monsters/ObstaclePower.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"

namespace dw {
namespace {

constexpr int kEmpty = static_cast<int>(GameTag::UnitType::Empty);
constexpr int kSoilEmpty = static_cast<int>(GameTag::UnitType::SoilEmpty);
constexpr int kPlayer = static_cast<int>(GameTag::UnitType::Player);

}  // namespace

void ArrowShooterObject::InitOnce() {
    // No endless chunk places a shooter, so there is no endless case.
    damage = ObstacleDamage(*this, &BalanceManager::arrowShooterDefaultPowers);
}

void ArrowShooterObject::Init() {
    currentArrowIdx = 0;
    isAttackMode = true;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (engine::GameObject* arrow = arrows[i].Get()) {
            // A move left over from an earlier use would drag the arrow off the shooter again
            // after the reset.
            engine::TweenManager::Of(runtime()).Kill(arrow->transform());
            arrow->transform().SetLocalPosition({0, 0, 0});
            arrow->SetActive(i == 0);
        }
    }
    attackTimer = engine::WaitForSeconds(range * moveTime);
    coolTimer = engine::WaitForSeconds(coolTime);
    StartAttacking();
}

void ArrowShooterObject::Run() {
    if (isAttackMode) {
        isAttackMode = false;
        StartRoutine(kDoRunRoutine, DoRun());
    }
}

int ArrowShooterObject::GetNextArrowIdx() const {
    const int next = currentArrowIdx + 1;
    // With three arrows the index runs 0, 1, 2, 0.
    return next == static_cast<int>(arrows.size()) ? 0 : next;
}

engine::GameObject* ArrowShooterObject::CurrentArrow() const {
    if (currentArrowIdx < 0 || currentArrowIdx >= static_cast<int>(arrows.size())) {
        return nullptr;
    }
    return arrows[static_cast<std::size_t>(currentArrowIdx)].Get();
}

void ArrowShooterObject::EndFlight() {
    if (engine::GameObject* arrow = CurrentArrow()) {
        engine::TweenManager::Of(runtime()).Kill(arrow->transform());
        arrow->transform().SetLocalPosition({0, 0, 0});
        arrow->SetActive(false);
    }
    isAttackMode = true;
    // Advanced last, because CurrentArrow() above must still find the arrow that just flew.
    currentArrowIdx = GetNextArrowIdx();
}

engine::Routine ArrowShooterObject::DoRun() {
    if (engine::GameObject* arrow = CurrentArrow()) {
        arrow->transform().SetLocalPosition({0, 0, 0});
        arrow->SetActive(true);
    }
    co_await coolTimer;
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoArrowTrapSounds(transform().position());
    }
    // The timer starts before the flight: MoveArrow can break off on its first pass and stops the
    // timer by name, which works only if it is already running.
    StartRoutine(kAttackTimerRoutine, RunAttackTimer());
    StartRoutine(kMoveArrowRoutine, MoveArrow());
}

engine::Routine ArrowShooterObject::MoveArrow() {
    if (engine::GameObject* arrow = CurrentArrow()) {
        engine::TweenManager::Of(runtime()).Kill(arrow->transform());
    }
    const int x = posList().empty() ? 0 : posList().front().xIdx;
    const int y = posList().empty() ? 0 : posList().front().yIdx;
    const BalanceManager* balance = BalanceManager::instance.Get();
    const float moveValue = balance != nullptr ? balance->moveValue : oneUnitSize;
    // Rows grow downward while local y grows upward.
    const engine::Vec3 step{static_cast<float>(stepX_) * moveValue,
                            -static_cast<float>(stepY_) * moveValue, 0};
    const double launched = runtime().clock().time();
    for (int i = 0; i < range; ++i) {
        const int cx = x + stepX_ * i;
        const int cy = y + stepY_ * i;
        // Must precede the read of unitStateList; leaving the map ends the flight as an obstacle
        // does.
        if (cx < 0 || cy < 0 || cx >= mapWidth() || cy >= mapHeight()) {
            break;
        }
        // Cell i is read as the arrow arrives there, about i * 0.05 s after launch, so a hero
        // standing three cells away is hit at about 0.15 s. The last pass reads the cell nine
        // steps out.
        const int code = unitStateList[cy][cx];
        if (code == kPlayer) {
            Attack();
            break;
        }
        // The first step leaves the shooter's own cell.
        const bool passes = code == kEmpty || code == kSoilEmpty || i == 0;
        if (!passes) {
            break;
        }
        if (engine::GameObject* arrow = CurrentArrow()) {
            engine::Transform& t = arrow->transform();
            engine::TweenManager::Of(runtime()).LocalMove(t, t.localPosition() + step, moveTime);
        }
        // For a launch at 10.00 the third step (i = 2) ends at 10.15: at 10.12 the wait is 0.03,
        // and at 10.17 it is 0.
        const double stepEnds = launched + static_cast<double>(i + 1) * moveTime;
        co_await engine::WaitForSeconds(std::max(0.0, stepEnds - runtime().clock().time()));
        if (i == range - 1) {
            // Out of steps: the attack timer ends this flight.
            co_return;
        }
    }
    // Reached after a hit, an obstacle or the map's edge. A timer left running would call
    // EndFlight a second time and skip an arrow.
    StopRoutine(kAttackTimerRoutine);
    EndFlight();
}

engine::Routine ArrowShooterObject::RunAttackTimer() {
    co_await attackTimer;
    StopRoutine(kMoveArrowRoutine);
    EndFlight();
}

}  // namespace dw
