/*
 * Works out what a trap or shooter deals on a staged map from the stage's table entry, the band of
 * the unit's row and the growth per band. The staged inputs are left on the unit, while the
 * skill's factor touches only the returned damage.
 */
#include "game/monsters/ObstaclePower.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/Log.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityStat.h"
#include "game/world/StageManager.h"
#include "game/world/UnitObject.h"

namespace dw {
namespace {}  // namespace

float ObstacleDamage(UnitObject& unit, std::vector<float> BalanceManager::*defaultPowers,
                     bool endless) {
    const BalanceManager* balance = BalanceManager::instance.Get();
    float damage = 0;
    if (!endless && balance != nullptr) {
        const int stage = StageManager::currentStage();
        const StageManager* stages = StageManager::instance.Get();
        // A unit without cells is rated as if it stood on row 0.
        const int row = unit.posList().empty() ? 0 : unit.posList().front().yIdx;
        unit.difficulty = stages != nullptr ? stages->GetOriginDifficulty(row) : 1;
        unit.defaultDamage = BalanceManager::StageValue(balance->*defaultPowers, stage,
                                                        "the hazard damage table", "monsters")
                                 .value_or(0);
        unit.damageWeight = BalanceManager::StageValue(balance->obstalcePowerWeights, stage,
                                                       "obstalcePowerWeights", "monsters")
                                .value_or(1);
        // Band 1 gives exponent 0 and keeps the base damage; base 10 with weight 1.5 in band 3
        // gives 10 x 1.5 x 1.5 = 22.5.
        damage = unit.defaultDamage *
                 std::pow(unit.damageWeight, static_cast<float>(unit.difficulty - 1));
    }
    if (balance != nullptr && InfinityStat::Get(GameTag::InfSkillType::TrapNuff).isHas()) {
        // Applied on staged maps too, as a factor: 0.8 would keep 80 percent.
        damage *= balance->skill8_trapWeakValue;
    }
    return damage;
}

}  // namespace dw
