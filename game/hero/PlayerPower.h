#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The hero's attack power for this game scene, from the saved power level
// and the PowerUp relic, and the damage roll of one attack.
class PlayerPower : public engine::Component {
public:
    inline static engine::Ref<PlayerPower> instance;

    // Copies of BalanceManager defaultPower, powerRisingValue, powerWeight.
    float defaultPower = 0;
    float risingPower = 0;
    float weight = 0;
    // Whether the last damage roll was critical; written only by GetDamage.
    bool isCritical = false;

    float power() const { return power_; }
    void SetPower(float value) { power_ = value; }

    // default + rising x L x weight ^ (L / 10) with an integer exponent, then
    // the PowerUp relic's share on top.
    void InitPower();
    // The damage of one attack: the Critical relic may multiply it by 1.2 to
    // 2, the Critical skill adds its share on top.
    float GetDamage();

    void Awake() override;

private:
    float power_ = 0;
};

}  // namespace dw
