/*
 * Runs the mummy on the walker base. InitOnce hands over its sprites and window size, Init readies
 * it for an activation and may make it groan, and Die plays its sound once it has left.
 */
#include "game/monsters/MummyObject.h"

#include "engine/Random.h"
#include "game/shell/GameEsmPlayer.h"

namespace dw {

void MummyObject::InitOnce() {
    // Fewer than six entries would still compile and leave null pointers at the end.
    const std::array<const std::array<std::string, kStageCount>*, 6> parts = {
        &bodyImages,      &headImages,    &leftHandImages,
        &rightHandImages, &leftLegImages, &rightLegImages};
    SetUpOnce(GameTag::UnitType::Mummy, parts, kSearchLength, {0, -0.22f});
}

void MummyObject::Init() {
    moveSpeed = kStepSeconds;
    SetUpActivation();
    ShoutOut();
}

void MummyObject::DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                                  bool isInstantKill) {
    ShowHit(damageTaken, isCritical, isSubHit, isInstantKill);
}

void MummyObject::Die() {
    // Taken before the body breaks up, for the sound afterwards.
    const engine::Vec3 where = WorldPosition();
    BreakApartAndLeave();
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->zombieDeadSounds(where);
    }
}

void MummyObject::ShoutOut() {
    // Draws 0 or 1; a 1 stays silent.
    if (engine::Random::Range(0, 2) != 0) {
        return;
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoZombieSounds(WorldPosition());
    }
}

}  // namespace dw
