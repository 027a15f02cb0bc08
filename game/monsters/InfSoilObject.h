#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/world/Sprites.h"
#include "game/world/UnitObject.h"

namespace dw {

// The endless map's potion block (the pooled object of the cell code Soil
// there): one hit breaks it, and the potion inside either makes the hero
// invincible for a while or heals him by an amount that grows with depth.
// Hitting it costs the hero nothing.
class InfSoilObject : public UnitObject {
public:
    enum class Type { WithBluePotion, WithRedPotion };

    // Scene data: the potion pictures in Type order (the first of each is
    // shown), and the renderer inside the block that shows one.
    std::vector<Sprites> subImages;
    engine::Ref<engine::SpriteRenderer> subSr;
    Type type = Type::WithBluePotion;

    // Health 1 and a fresh potion at every reuse from the pool.
    void Init() override;
    void InitOnce() override {}
    // The potion is drawn by BalanceManager::InfSoilSpawnRatios.
    void SetType();
    void DoCounterAttack(float, bool, bool, bool) override {}
    void Die() override;

    // What the red potion heals: 50 x the endless difficulty now.
    static constexpr int kRedPotionHeal = 50;
};

}  // namespace dw
