#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/world/UnitObject.h"

namespace dw {

// A map paper on a staged map. Its first hit takes it and frees the cell, so
// the hero steps onto it at once; one unfound piece of the stage's map,
// drawn at random, becomes found, and the cell stays EmptyMapPaper (saved).
class MapPaperObject final : public UnitObject {
public:
    // The paper picture (scene data), hidden once the paper is taken.
    engine::Ref<engine::GameObject> mapPaper;
    bool isDestroyed = false;

    void Die() override {}
    // Health far above any blow, but the full health stays 0, so the first
    // hit clamps it to 0 and reports the cell freed.
    void Init() override { hp = 100000000.0f; }
    void InitOnce() override { isDestroyed = false; }
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
};

}  // namespace dw
