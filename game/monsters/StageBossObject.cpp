/*
 * Applies the shared boss power and health tables in InitOnce. Each Init completes the heavy
 * guard's own start first and only then starts the breath routine, whose work is done by
 * GuardActions::Breathe.
 */
#include "game/monsters/StageBossObject.h"

#include "game/monsters/GuardActions.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/BalanceManager.h"

namespace dw {

StageBossObject::StageBossObject(GameTag::UnitType kind, engine::Vec2 offset, Sound attackSound)
    : HeavyGuardObject(kind, offset, &GameEsmPlayer::BossBreathSounds, attackSound) {}

void StageBossObject::InitOnce() {
    SetUpStaged(&BalanceManager::bossDefaultPowers, &BalanceManager::bossDefaultHps);
}

void StageBossObject::Init() {
    HeavyGuardObject::Init();
    StartRoutine(kBreathRoutine, DoBreath());
}

engine::Routine StageBossObject::DoBreath() {
    return GuardActions::Breathe(*this);
}

}  // namespace dw
