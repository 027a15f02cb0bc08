/*
 * Works out the attack power once from the level and a relic, then rolls each attack's damage from
 * it. The levels and relics must be loaded before Awake, and a level raised later counts only
 * after another InitPower. GetDamage leaves the stored power unchanged and notes its critical roll
 * in isCritical, which holds until the next call.
 */
#include "game/hero/PlayerPower.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/RelicStat.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityStat.h"

namespace dw {

void PlayerPower::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    InitPower();
}

void PlayerPower::InitPower() {
    const BalanceManager defaults;
    const BalanceManager* balance = BalanceManager::instance.Get();
    if (!balance) {
        balance = &defaults;
    }
    defaultPower = balance->defaultPower;
    risingPower = balance->powerRisingValue;
    weight = balance->powerWeight;
    // For example, a default of 10, a rise of 2 and a weight of 1.5 at level 25 give 10 + 2 x 25 x
    // 1.5^2 = 122.5.
    const int level = PlayerStat::powerLv();
    // An integer exponent: levels 1 to 9 give 0, 10 to 19 give 1, ...
    power_ = defaultPower + risingPower * static_cast<float>(level) *
                                std::pow(weight, static_cast<float>(level / 10));
    if (const Relic& relic = RelicStat::Get(GameTag::RelicType::PowerUp); relic.isHas) {
        power_ = power_ + power_ * relic.effectValue / 100.0f;
    }
}

float PlayerPower::GetDamage() {
    isCritical = false;
    float damage = power_;
    if (const Relic& relic = RelicStat::Get(GameTag::RelicType::Critical); relic.isHas) {
        if (engine::Random::Range(0.0f, 100.0f) <= relic.effectValue) {
            isCritical = true;
            damage *= engine::Random::Range(1.2f, 2.0f);
        }
    }
    if (InfinityStat::Get(GameTag::InfSkillType::Critical).isHas()) {
        // A bonus on top, critical or not; it does not make the hit critical.
        const BalanceManager* balance = BalanceManager::instance.Get();
        // This value is a fraction, while the relics use percentages: 0.5 turns 100 into 150.
        damage += damage * (balance ? balance->skill6_criticalValue : 0.0f);
    }
    return damage;
}

}  // namespace dw
