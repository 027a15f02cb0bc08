/*
 * Takes an endless one-cell monster from creation to death. InitOnce dresses it with the sprite
 * arrays its subclass lists and starts it attacking, AttackAnim tests the neighbouring cells, and
 * Die breaks it apart, removes it and plays a sound.
 */
#include "game/monsters/InfSmallMonsterObject.h"

#include "game/monsters/EndlessMonsterActions.h"
#include "game/monsters/GuardActions.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void InfSmallMonsterObject::InitOnce() {
    const std::vector<const std::vector<std::string>*> sprites = SpriteSets();
    EndlessMonsterActions::SetUpSmall(*this, sprites);
    // Attacks start here because Init does nothing.
    StartAttacking();
}

void InfSmallMonsterObject::AttackAnim() {
    GuardActions::AttackTestAtAnchor(*this, GuardTriggerTable::EightNeighbours());
}

void InfSmallMonsterObject::DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                                            bool isInstantKill) {
    EndlessMonsterActions::ShowSmallHit(*this, damageTaken, isCritical, isSubHit, isInstantKill);
}

void InfSmallMonsterObject::Die() {
    // Read first, since the monster has left the map when the sound plays.
    const engine::Vec3 at = GuardActions::PositionOf(*this);
    GuardActions::BreakApart(*this);
    EndlessMonsterActions::DestroyOnEndlessMap(*this);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->zombieDeadSounds(at);
    }
}

}  // namespace dw
