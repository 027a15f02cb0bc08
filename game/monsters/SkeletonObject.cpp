/*
 * Runs the skeleton on the walker base. InitOnce passes its sprites and window size and sets its
 * step time; Init only readies it for an activation. Both of its sounds are skipped when there is
 * no sound player.
 */
#include "game/monsters/SkeletonObject.h"

#include "game/shell/GameEsmPlayer.h"

namespace dw {

void SkeletonObject::InitOnce() {
    // These point at the member arrays, so no sprite names are copied here.
    const std::array<const std::array<std::string, kStageCount>*, 6> parts = {
        &bodyImages,        &headImages,    &leftShieldImages,
        &rightWeaponImages, &leftLegImages, &rightLegImages};
    SetUpOnce(GameTag::UnitType::Skeleton, parts, kSearchLength, {0, -0.21f});
    moveSpeed = kStepSeconds;
}

void SkeletonObject::Init() {
    SetUpActivation();
}

void SkeletonObject::DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                                     bool isInstantKill) {
    ShowHit(damageTaken, isCritical, isSubHit, isInstantKill);
}

void SkeletonObject::Die() {
    // Stored while the skeleton is still whole, as the sound comes last.
    const engine::Vec3 where = WorldPosition();
    BreakApartAndLeave();
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->SkeletonDeadSounds(where);
    }
}

void SkeletonObject::ShoutMoveSound() {
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->SkeletonMoveSounds(WorldPosition());
    }
}

}  // namespace dw
