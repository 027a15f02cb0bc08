#pragma once

#include <string>
#include <vector>

#include "game/world/NoMobileObject.h"

namespace dw {

// The endless one-cell monsters: made fresh and active as their row is
// laid, never put away and brought back, so everything happens at
// creation. They strike at any of their eight neighbours, show hits as the
// staged one-cell monsters do and leave the endless map at death.
class InfSmallMonsterObject : public NoMobileObject {
public:
    void InitOnce() override;
    void Init() override {}
    void AttackAnim() override;
    void DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                         bool isInstantKill) override;
    void Die() override;

protected:
    InfSmallMonsterObject() = default;

    // One sprite array per renderer of spList, in order, each with a sprite
    // per world level 0 to 4; none keeps the template's look at every depth.
    virtual std::vector<const std::vector<std::string>*> SpriteSets() const { return {}; }
};

}  // namespace dw
