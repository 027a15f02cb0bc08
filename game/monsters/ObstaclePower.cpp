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
namespace {

float EntryOr(const std::vector<float>& table, int stage, float fallback) {
    if (stage < 0 || static_cast<std::size_t>(stage) >= table.size()) {
        engine::Log::Warning("monsters", "no hazard tuning entry for stage " +
                                             std::to_string(stage) + "; using " +
                                             std::to_string(fallback));
        return fallback;
    }
    return table[static_cast<std::size_t>(stage)];
}

}  // namespace

float ObstacleDamage(UnitObject& unit, std::vector<float> BalanceManager::*defaultPowers,
                     bool endless) {
    const BalanceManager* balance = BalanceManager::instance.Get();
    float damage = 0;
    if (!endless && balance != nullptr) {
        const int stage = StageManager::currentStage();
        const StageManager* stages = StageManager::instance.Get();
        const int row = unit.posList().empty() ? 0 : unit.posList().front().yIdx;
        unit.difficulty = stages != nullptr ? stages->GetOriginDifficulty(row) : 1;
        unit.defaultDamage = EntryOr(balance->*defaultPowers, stage, 0);
        unit.damageWeight = EntryOr(balance->obstalcePowerWeights, stage, 1);
        damage = unit.defaultDamage *
                 std::pow(unit.damageWeight, static_cast<float>(unit.difficulty - 1));
    }
    if (balance != nullptr && InfinityStat::Get(GameTag::InfSkillType::TrapNuff).isHas()) {
        damage *= balance->skill8_trapWeakValue;
    }
    return damage;
}

}  // namespace dw
