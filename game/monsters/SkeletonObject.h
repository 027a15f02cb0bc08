#pragma once

#include <array>
#include <string>

#include "game/world/MobileObject.h"

namespace dw {

// The shield-bearing walker: six parts, a short sight (a 7 by 7 window) and a
// 0.8 s step; its walk rattles (ShoutMoveSound, raised by its animation).
// Damage and health come from the stage's tables, grown by the band of the
// row where it is first activated.
class SkeletonObject final : public MobileObject {
public:
    // Part sprites per stage index 0 to 5, matching the renderers of spList
    // in this order (scene data).
    std::array<std::string, kStageCount> bodyImages;
    std::array<std::string, kStageCount> headImages;
    std::array<std::string, kStageCount> leftShieldImages;
    std::array<std::string, kStageCount> rightWeaponImages;
    std::array<std::string, kStageCount> leftLegImages;
    std::array<std::string, kStageCount> rightLegImages;

    // Seconds one step takes.
    static constexpr float kStepSeconds = 0.8f;
    // The side of the chase window.
    static constexpr int kSearchLength = 7;

    void InitOnce() override;
    void Init() override;
    void DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                         bool isInstantKill) override;
    void Die() override;

    // The walk's rattle, raised by the skeleton's animation events.
    void ShoutMoveSound();
};

}  // namespace dw
