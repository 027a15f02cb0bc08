#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/world/GameTag.h"

namespace dw {

// The wallet: gold, diamonds, the five jewels and gold keys. The totals are
// the player's for the whole run of the app and are written to the
// preference store at every change; the take (currentMoney, currentJewerly)
// is what this scene's wallet has added since the scene was loaded, and is
// never saved. Every credit and every payment goes through a Plus operation
// (a negative amount pays). The wallet rejects nothing: an over-payment
// leaves a negative total, which is saved as it is, so spenders test
// affordability first. Sums are computed wide and stop at the limits of a
// 32-bit int instead of wrapping.
class Inventory : public engine::Component {
public:
    // The registered wallet of the current scene: the first one created
    // while none is alive.
    inline static engine::Ref<Inventory> instance;

    // Saved totals, indexed by GameTag::Money and GameTag::Jewerly.
    inline static std::array<int, 2> totalMoney{};
    inline static std::array<int, 5> totalJewerly{};
    // Saved gold keys; keeps its value in memory while "GoldKeyCount" is
    // absent from the store.
    inline static int totalGoldKey = 0;

    // This scene's take, by the same indexes; gold keys have none.
    std::array<int, 2> currentMoney{};
    std::array<int, 5> currentJewerly{};

    // Each adds to the total, then to the take, then stores the total: one
    // write per call.
    void PlusGold(int value);
    // As PlusGold after adding the gold-earning relic's share of value (cut
    // toward zero) when that relic is owned: the credit of dug soil.
    void PlusGoldWithRelic(int value);
    void PlusDiamond(int value);
    void PlusJewerly(int value, GameTag::Jewerly type);
    // Adds to the key total and stores it (-1 spends one); no take, no floor.
    void PlusGoldKey(int value);

    bool IsMoneyEnough(int value, GameTag::Money type) const;
    bool IsJewerlyEnough(int value, GameTag::Jewerly type) const;
    bool IsGoldKeyEnough(int value) const;

    // Registers when none is, and (re)reads the totals from the store, so
    // every scene load starts from what is saved. Nothing is written here.
    void Awake() override;

    // The saved totals' defaults for an empty store.
    static constexpr int kDefaultGold = 100;
    static constexpr int kDefaultRuby = 1;
};

}  // namespace dw
