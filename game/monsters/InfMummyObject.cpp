#include "game/monsters/InfMummyObject.h"

#include "game/monsters/EndlessMonsterActions.h"
#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

// Everything happens at creation: the spawner makes these fresh and active
// as their row is laid, and they are never put away and brought back.
void InfMummyObject::InitOnce() {
    const std::vector<std::string>* const sprites[] = {&bodyImages,     &headImages,
                                                       &leftHandImages, &rightHandImages,
                                                       &leftLegImages,  &rightLegImages};
    EndlessMonsterActions::SetUpSmall(*this, sprites);
    StartAttacking();
}

void InfMummyObject::Init() {}

void InfMummyObject::AttackAnim() {
    if (!posList().empty()) {
        GuardActions::AttackTest(*this, GuardTriggerTable::EightNeighbours(), posList().front());
    }
}

void InfMummyObject::DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                     bool isInstantKill) {
    EndlessMonsterActions::ShowSmallHit(*this, damage, isCritical, isSubHit, isInstantKill);
}

void InfMummyObject::Die() {
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    EndlessMonsterActions::DestroyOnEndlessMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->zombieDeadSounds(at);
    }
}

}  // namespace dw
