#pragma once

#include <array>
#include <string>

#include "game/world/MobileObject.h"

namespace dw {

// The fast biting skull: two parts (the cranium and the jaw), a 13 by 13
// window and a 0.5 s step.
// Damage and health come from the stage's tables, grown by the band of the
// row where it is first activated.
class SkullObject final : public MobileObject {
public:
    // Part sprites per stage index 0 to 5, matching the renderers of spList
    // in this order (scene data).
    std::array<std::string, kStageCount> topImages;
    std::array<std::string, kStageCount> bottomImages;

    // Seconds one step takes.
    static constexpr float kStepSeconds = 0.5f;
    // The side of the chase window.
    static constexpr int kSearchLength = 13;

    void InitOnce() override;
    void Init() override;
    void DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                         bool isInstantKill) override;
    void Die() override;
};

}  // namespace dw
