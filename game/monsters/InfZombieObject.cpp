#include "game/monsters/InfZombieObject.h"

#include "game/monsters/EndlessMonsterActions.h"
#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

// Everything happens at creation: the spawner makes these fresh and active
// as their row is laid, and they are never put away and brought back.
void InfZombieObject::InitOnce() {
    const std::vector<std::string>* const sprites[] = {&bodyImages, &headImages, &handImages,
                                                       &leftLegImages, &rightLegImages};
    EndlessMonsterActions::SetUpSmall(*this, sprites);
    StartAttacking();
}

void InfZombieObject::Init() {}

void InfZombieObject::AttackAnim() {
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::EightNeighbours(), posList().front());
    }
}

void InfZombieObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                      bool isInstantKill) {
    EndlessMonsterActions::ShowSmallHit(*this, damage, isCritical, isSubHit, isInstantKill);
}

void InfZombieObject::Die() {
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    EndlessMonsterActions::DestroyOnEndlessMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->zombieDeadSounds(at);
    }
}

}  // namespace dw
