#pragma once

#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/world/GameTag.h"
#include "game/world/UnitObject.h"

namespace dw {

// An ore vein of a staged map. Each time the map is built it holds jewels
// on some visits only; mining a full vein costs the hero health per hit like
// soil and pays a handful of its jewels when its health runs out. The vein
// never leaves the grid and the hero never moves into it: every hit
// reports the cell not freed. Instant kills and side shots count as plain
// hits.
class OreObject : public UnitObject {
public:
    // The jewel overlay (scene data), shown while the vein holds jewels.
    engine::Ref<engine::SpriteRenderer> subSr;
    // The vein holds nothing (empty on this visit, or mined out).
    bool isDead = false;

    bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void Die() override;
    void Init() override {}
    void InitOnce() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    // The payout of the vein's own jewel kind.
    virtual void DieInChild() = 0;

protected:
    // Pays between minOreGetCount and maxOreGetCount - 1 jewels of a kind
    // and plays the pick-up effect of its ore.
    static void PayJewels(GameTag::Jewerly kind, GameTag::UnitType oreEffect);

private:
    void ClearOverlay();
};

}  // namespace dw
