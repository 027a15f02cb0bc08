#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The hero's dig strength for this game scene, from the saved strength level
// and the ShovelUp skill.
class PlayerStrength : public engine::Component {
public:
    inline static engine::Ref<PlayerStrength> instance;

    // Copies of BalanceManager defaultStrength, strengthRisingValue,
    // strengthWeight.
    float defaultStrength = 0;
    float risingStrength = 0;
    float weight = 0;
    // The critical flag every dig carries; the scene may set it.
    bool isCritical = false;

    float strength() const { return strength_; }
    void SetStrength(float value) { strength_ = value; }

    void InitStrength();

    void Awake() override;

private:
    float strength_ = 0;
};

}  // namespace dw
