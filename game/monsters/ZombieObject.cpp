/*
 * Sets up the zombie's body parts, search length and step time once, then activates it on each
 * Init, with a shout now and then. Its death adds a sound to the break-up.
 */
#include "game/monsters/ZombieObject.h"

#include "engine/Random.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void ZombieObject::InitOnce() {
    const std::array<const std::array<std::string, kStageCount>*, 5> parts = {
        &bodyImages, &headImages, &handImages, &leftLegImages, &rightLegImages};
    SetUpOnce(GameTag::UnitType::Zombie, parts, kSearchLength, {0, -0.26f});
    moveSpeed = kStepSeconds;
}

void ZombieObject::Init() {
    SetUpActivation();
    ShoutOut();
}

void ZombieObject::DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                                   bool isInstantKill) {
    ShowHit(damageTaken, isCritical, isSubHit, isInstantKill);
}

void ZombieObject::Die() {
    // Read before BreakApartAndLeave, so the sound keeps the place of death.
    const engine::Vec3 where = WorldPosition();
    BreakApartAndLeave();
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->zombieDeadSounds(where);
    }
}

void ZombieObject::ShoutOut() {
    // The draw is 0 or 1, so about half the activations stay silent.
    if (engine::Random::Range(0, 2) != 0) {
        return;
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoZombieSounds(WorldPosition());
    }
}

}  // namespace dw
