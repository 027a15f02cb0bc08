/*
 * Sells one catalogue row of goods for diamonds, with no store or advert involved. InitOnce copies
 * the row's price and reward into the shop, and Buy later charges that stored price and pays that
 * stored reward, while effect, kind of goods and sound are read from the row again. Buy tests the
 * balance before anything else, then plays the effect, credits the goods and takes the diamonds
 * last.
 */
#include "game/shop/DiamondPricedShop.h"

#include "engine/Math.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/shell/EsmPlayer.h"
#include "game/shop/BuyEffectManager.h"

namespace dw {

const StoreCatalogue::DiamondRow& DiamondPricedShop::row() const {
    const auto rows = StoreCatalogue::DiamondRows();
    // A negative item becomes a huge unsigned number, so this one comparison catches both ends and
    // falls back to row 0. The table must therefore hold at least one row.
    return rows[static_cast<std::size_t>(item) < rows.size() ? static_cast<std::size_t>(item) : 0];
}

void DiamondPricedShop::InitOnce() {
    SetPrice(row().price);
    SetRewards({row().reward});
}

void DiamondPricedShop::Buy() {
    EsmPlayer* sounds = EsmPlayer::instance.Get();
    Inventory* wallet = Inventory::instance.Get();
    // The price is kept as a float while the balance is whole, so any fraction is dropped before
    // the two are compared. A balance equal to the cost is enough.
    const int cost = engine::TruncatedTo<int>(price());
    if (wallet == nullptr ||
        Inventory::totalMoney[static_cast<std::size_t>(GameTag::Money::Diamond)] < cost) {
        if (sounds != nullptr) {
            sounds->UpgradeFailButtonClick();
        }
        return;
    }
    const StoreCatalogue::DiamondRow& r = row();
    if (BuyEffectManager* effects = BuyEffectManager::instance.Get()) {
        effects->DoEffect(r.effect);
    }
    const int amount = rewards().empty() ? 0 : rewards()[0];
    switch (r.grant) {
        case GrantStep::Kind::Gold:
            wallet->PlusGold(amount);
            break;
        case GrantStep::Kind::GoldKey:
            wallet->PlusGoldKey(amount);
            break;
        case GrantStep::Kind::RelicBox:
            if (RelicStat* relics = RelicStat::instance.Get()) {
                relics->PlusRelicBoxCount(amount);
            }
            break;
        case GrantStep::Kind::Diamond:
        case GrantStep::Kind::Jewerly:
        case GrantStep::Kind::NoAds:
            break;
    }
    // The cost goes through the same call as a credit, with its sign turned: a price of 50 adds
    // -50.
    wallet->PlusDiamond(-cost);
    if (sounds != nullptr) {
        if (r.sound == StoreCatalogue::Sound::SwayFlying) {
            sounds->DoSwayFlyingSound();
        } else {
            sounds->UpgradeSuccessButtonClick();
        }
    }
}

}  // namespace dw
