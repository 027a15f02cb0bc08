#include "game/monsters/FireShooterObject.h"

#include "engine/Transform.h"
#include "game/monsters/ObstaclePower.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"

namespace dw {

void FireShooterObject::InitOnce() {
    damageDelay = engine::WaitForSeconds(kDamageDelaySeconds);
    fireTimer = engine::WaitForSeconds(kBurstSeconds);
    waitDelay = engine::WaitForSeconds(kQuietSeconds);
    // No endless chunk places a shooter, so there is no endless case.
    damage = ObstacleDamage(*this, &BalanceManager::fireShooterDefaultPowers);
}

void FireShooterObject::Init() {
    isAttackMode = true;
    if (engine::GameObject* flames = fire.Get()) {
        flames->SetActive(false);
    }
    StartRoutine(kDoFireRoutine, DoFire());
}

void FireShooterObject::Run() {
    if (!isAttackMode || posList().empty()) {
        return;
    }
    const int x = posList().front().xIdx;
    const int y = posList().front().yIdx;
    // Both covered cells must lie inside the grid, or nothing burns.
    const int farX = x + stepX_ * range;
    const int farY = y + stepY_ * range;
    if (farX < 0 || farY < 0 || farX >= mapWidth() || farY >= mapHeight()) {
        return;
    }
    constexpr int kPlayer = static_cast<int>(GameTag::UnitType::Player);
    for (int i = 1; i <= range; ++i) {
        if (unitStateList[y + stepY_ * i][x + stepX_ * i] == kPlayer) {
            StartRoutine(kDoDamageRoutine, DoDamage());
            isAttackMode = false;
            return;
        }
    }
}

engine::Routine FireShooterObject::DoFire() {
    for (;;) {
        co_await waitDelay;
        if (engine::GameObject* flames = fire.Get()) {
            // Off and on again restarts the flames' look from its start.
            flames->SetActive(false);
            flames->SetActive(true);
        }
        StartAttacking();
        if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
            sounds->DoFireTrapSounds(transform().position());
        }
        co_await fireTimer;
        // The flames go out by themselves; a series under way lands in full.
        StopRoutine(kAttackingRoutine);
    }
}

engine::Routine FireShooterObject::DoDamage() {
    // The later hits do not look again: the series lands in full.
    Attack();
    for (int hit = 1; hit < attackCount; ++hit) {
        co_await damageDelay;
        Attack();
    }
    isAttackMode = true;
}

}  // namespace dw
