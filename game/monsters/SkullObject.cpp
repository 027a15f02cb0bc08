/*
 * Runs the skull on the walker base with two sprite parts. Its sprites, window size and step time
 * are set once, and Init only readies an activation. Its death uses the skeleton's sound.
 */
#include "game/monsters/SkullObject.h"

#include "game/shell/GameEsmPlayer.h"

namespace dw {

void SkullObject::InitOnce() {
    const std::array<const std::array<std::string, kStageCount>*, 2> parts = {&topImages,
                                                                              &bottomImages};
    SetUpOnce(GameTag::UnitType::Skull, parts, kSearchLength, {0, -0.41f});
    moveSpeed = kStepSeconds;
}

void SkullObject::Init() {
    SetUpActivation();
}

void SkullObject::DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                                  bool isInstantKill) {
    ShowHit(damageTaken, isCritical, isSubHit, isInstantKill);
}

void SkullObject::Die() {
    // Kept for the sound, which plays after the skull has left.
    const engine::Vec3 where = WorldPosition();
    BreakApartAndLeave();
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->SkeletonDeadSounds(where);
    }
}

}  // namespace dw
