#pragma once

#include <array>
#include <string>

#include "game/world/MobileObject.h"

namespace dw {

// The bandaged walker: six parts, a 13 by 13 window and a 1 s step, set anew at every
// activation. It groans on about half of its activations.
// Damage and health come from the stage's tables, grown by the band of the
// row where it is first activated.
class MummyObject final : public MobileObject {
public:
    // Part sprites per stage index 0 to 5, matching the renderers of spList
    // in this order (scene data).
    std::array<std::string, kStageCount> bodyImages;
    std::array<std::string, kStageCount> headImages;
    std::array<std::string, kStageCount> leftHandImages;
    std::array<std::string, kStageCount> rightHandImages;
    std::array<std::string, kStageCount> leftLegImages;
    std::array<std::string, kStageCount> rightLegImages;

    // Seconds one step takes.
    static constexpr float kStepSeconds = 1.0f;
    // The side of the chase window.
    static constexpr int kSearchLength = 13;

    void InitOnce() override;
    void Init() override;
    void DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                         bool isInstantKill) override;
    void Die() override;

    // The activation groan: on an even draw of two, at the monster.
    void ShoutOut();
};

}  // namespace dw
