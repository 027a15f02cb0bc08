#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/world/GameTag.h"
#include "game/world/Sprites.h"
#include "game/world/UnitObject.h"

namespace dw {

// A soil cell of a staged map. Every hit costs the hero the soil's dig cost
// in health; breaking it pays the reward hidden in it and leaves it in place
// as dug ground, its cell SoilEmpty (saved), which the hero walks through.
// The reward is rolled each time the map is built and never saved.
class SoilObject : public UnitObject {
public:
    // The hidden reward.
    enum class Type : std::int32_t {
        WithNone,
        WithGold,
        WithBigGold,
        WithJewelry,
        WithDiamond,
        WithBluePotion,
        WithRedPotion,
        WithGoldKey,
    };
    static constexpr int kTypeCount = 8;

    // Scene data. The overlay sprites of each reward, entry t - 1 for type
    // t (the WithJewelry entry one sprite per jewel in jewel order); the
    // looks of dug ground; the overlay renderer; the tints by band (entry
    // b - 1 for intact soil of band b, entry b once dug, so one more than
    // the map's bands); the collider, switched off once dug. The three
    // tables are the same for every soil of a scene, so each soil views
    // the scene's one copy, which outlives it.
    std::span<const Sprites> subImages;
    std::span<const std::string> emptyImages;
    engine::Ref<engine::SpriteRenderer> subSr;
    std::span<const engine::Color> colors;
    engine::Ref<engine::BoxCollider2D> cd;

    // The band of the soil's row in this map.
    int originDifficulty = 1;
    // Health a red potion in this soil gives back.
    float redPotionHp = 0;
    Type type = Type::WithNone;
    GameTag::Jewerly jewerlyType = GameTag::Jewerly::Ruby;

    // Rolls the hidden reward and shows its overlay.
    void SetType();

    void Die() override;
    // Does nothing: a soil keeps its state while the window leaves it.
    void Init() override {}
    void InitOnce() override;
    // The dig cost, and the number over the soil.
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;

private:
    void PayReward();
    void Tint(int index);
    void ClearOverlay();
    void ShowOverlay(const std::string& sprite);
};

}  // namespace dw
