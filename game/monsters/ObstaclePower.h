#pragma once

#include <vector>

namespace dw {

class BalanceManager;
class UnitObject;

// The damage of a floor trap or a shooter on a staged map: the stage's
// band-1 damage from the tuning table `defaultPowers` names, grown by the stage's entry of
// `obstalcePowerWeights` once per band below the first (the band of the
// unit's cell row), then weakened when the endless TrapNuff skill is owned.
// Writes the unit's difficulty, defaultDamage and damageWeight on the way.
// With endless = true the staged part is skipped and the damage starts at 0.
// A table too short for the stage counts as 0 damage and growth 1.
float ObstacleDamage(UnitObject& unit, std::vector<float> BalanceManager::*defaultPowers,
                     bool endless = false);

}  // namespace dw
