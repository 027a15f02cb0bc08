/*
 * Computes the dig strength once, when the component wakes, from a level, the balance values and a
 * skill. Levels and skills must be ready by then; later changes count only after InitStrength runs
 * again.
 */
#include "game/hero/PlayerStrength.h"

#include <cmath>

#include "engine/Singleton.h"
#include "game/hero/PlayerStat.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityStat.h"

namespace dw {

void PlayerStrength::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    InitStrength();
}

void PlayerStrength::InitStrength() {
    const BalanceManager defaults;
    const BalanceManager* balance = BalanceManager::instance.Get();
    if (!balance) {
        balance = &defaults;
    }
    defaultStrength = balance->defaultStrength;
    risingStrength = balance->strengthRisingValue;
    weight = balance->strengthWeight;
    const int level = PlayerStat::strengthLv();
    // The integer division raises the weight's power every ten levels. With a default of 5, a rise
    // of 1 and a weight of 2, level 9 gives 5 + 9 = 14 and level 10 gives 5 + 10 x 2 = 25.
    strength_ = defaultStrength + risingStrength * static_cast<float>(level) *
                                      std::pow(weight, static_cast<float>(level / 10));
    if (InfinityStat::Get(GameTag::InfSkillType::ShovelUp).isHas()) {
        strength_ = strength_ + strength_ * balance->skill3_shovelValue;
    }
}

}  // namespace dw
