/*
 * Plays a purchase effect and then makes the currency labels count up to the new wallet totals.
 * Awake registers the manager and makes one pool per Type; DoEffect spawns from the pool and
 * starts ShowTheMoneySwag, which reads the totals before and after a delay and passes both to
 * BuyEffectUIManager. The pool manager must already be registered when Awake runs, or no pools are
 * made.
 */
#include "game/shop/BuyEffectManager.h"

#include "engine/Singleton.h"
#include "game/progression/Inventory.h"
#include "game/shop/BuyEffectUIManager.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {
namespace {

// The order must match Type, since NameOf indexes by the enum's value and Awake pairs each name
// with the template at the same index.
constexpr std::array<std::string_view, BuyEffectManager::kTypes> kNames = {
    "StarterPack",    "NoAdsPack",    "RelicBox",   "GoldKey",       "GoldKeyBundle",
    "JewerlyPack1",   "JewerlyPack2", "RubyBundle", "EmeraldBundle", "SapphireBundle",
    "AmethystBundle", "OpalBundle",   "Diamond1",   "Diamond2",      "Diamond3",
    "Diamond4",       "Diamond5",     "Gold",       "GoldBundle",    "GoldBox",
};

// The wallet's seven totals: gold, diamonds, then the jewels.
std::array<int, 7> Totals() {
    return {Inventory::totalMoney[0],   Inventory::totalMoney[1],   Inventory::totalJewerly[0],
            Inventory::totalJewerly[1], Inventory::totalJewerly[2], Inventory::totalJewerly[3],
            Inventory::totalJewerly[4]};
}

}  // namespace

std::string_view BuyEffectManager::NameOf(Type type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

void BuyEffectManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
    if (pools == nullptr) {
        return;
    }
    for (int i = 0; i < kTypes; ++i) {
        pools->MakePool(kNames[static_cast<std::size_t>(i)],
                        effectPrefabs[static_cast<std::size_t>(i)], kCopies);
    }
}

void BuyEffectManager::DoEffect(Type type) {
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Spawn(NameOf(type), {0, 0});
    }
    StartRoutine("ShowTheMoneySwag", ShowTheMoneySwag());
}

engine::Routine BuyEffectManager::ShowTheMoneySwag() {
    // Taken ahead of the wait, while the wallet still holds the old amounts; read after it, both
    // sets would be equal and nothing would count up.
    const std::array<int, 7> before = Totals();
    co_await engine::WaitForSeconds(kCountDelaySeconds);
    BuyEffectUIManager* ui = BuyEffectUIManager::instance.Get();
    if (ui == nullptr) {
        co_return;
    }
    const std::array<int, 7> now = Totals();
    ui->SetMoneyTextWithAnim(before[0], now[0], GameTag::Money::Gold);
    ui->SetMoneyTextWithAnim(before[1], now[1], GameTag::Money::Diamond);
    for (int j = 0; j < 5; ++j) {
        // Slots 0 and 1 hold money, so jewel j sits at 2 + j: j = 0 reads slot 2 and j = 4 reads
        // slot 6.
        ui->SetJewelryTextWithAnim(before[static_cast<std::size_t>(2 + j)],
                                   now[static_cast<std::size_t>(2 + j)],
                                   static_cast<GameTag::Jewerly>(j));
    }
}

}  // namespace dw
