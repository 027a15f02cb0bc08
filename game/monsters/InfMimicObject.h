#pragma once

#include <string>
#include <vector>

#include "game/world/GameTag.h"
#include "game/world/NoMobileObject.h"

namespace dw {

// The endless mimic: a one-cell monster that strikes at any of its eight
// neighbours; it keeps the look of its template at every depth.
class InfMimicObject : public NoMobileObject {
public:
    static constexpr GameTag::UnitType kKind = GameTag::UnitType::Mimic;

    void InitOnce() override;
    void Init() override;
    void AttackAnim() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override;
};

}  // namespace dw
