/*
 * Connects the money tab's products with its widgets: clicks go to the product in the chosen slot,
 * and prices and rewards go to MoneyShopUIManager. Start sets the products up and then listens for
 * the daily reset, which restores them and redraws the tab. Every refresh runs through SetData,
 * which relies on the slot order of Type.
 */
#include "game/shop/MoneyShopManager.h"

#include "engine/Math.h"
#include "engine/Singleton.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/FreeClaimShop.h"
#include "game/shop/MoneyShopUIManager.h"
#include "game/shop/ShopSlots.h"

namespace dw {
namespace {

// A product without rewards counts as 0 instead of reading from an empty list.
int FirstReward(const Shop& shop) {
    return shop.rewards().empty() ? 0 : shop.rewards()[0];
}

}  // namespace

void MoneyShopManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void MoneyShopManager::Start() {
    Initialize();
    ListenForDailyReset(engine::Ref<IListener>(RefTo(this)), "money");
}

void MoneyShopManager::Initialize() {
    InitEach(shops);
}

void MoneyShopManager::Buy(int idx) {
    BuyInSlot(shops, idx);
}

void MoneyShopManager::ChangeBuyButton(int idx, bool isOn) {
    if (MoneyShopUIManager* ui = MoneyShopUIManager::instance.Get()) {
        ui->SetBuyButton(isOn, idx);
    }
}

void MoneyShopManager::SetData(bool isSale) {
    MoneyShopUIManager* ui = MoneyShopUIManager::instance.Get();
    if (ui == nullptr) {
        return;
    }
    // The free product's price carries its claims left, and its two rewards are the ends of the
    // range, so both must be present.
    if (const Shop* free = shops[0].Get(); free && free->rewards().size() >= 2) {
        ui->SetDiamond1DataText(engine::TruncatedTo<int>(free->price()), FreeClaimShop::fullCount,
                                free->rewards()[0], free->rewards()[1]);
    }
    using PackText = void (MoneyShopUIManager::*)(int, float, float);
    constexpr std::array<PackText, kSaleSlots> packs = {
        &MoneyShopUIManager::SetDiamond2DataText, &MoneyShopUIManager::SetDiamond3DataText,
        &MoneyShopUIManager::SetDiamond4DataText, &MoneyShopUIManager::SetDiamond5DataText};
    // packs[i] belongs to slot i + 1 and to saleShops[i]: i = 2 is Diamond4, in shops[3] and
    // saleShops[2].
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const Shop* regular = shops[i + 1].Get();
        const Shop* twin = saleShops[i].Get();
        if (regular == nullptr || twin == nullptr) {
            continue;
        }
        // The price in force goes first: with 10 regular and 5 on the twin, the sale passes 5 then
        // 10, otherwise 10 then 5.
        const float price = isSale ? twin->price() : regular->price();
        const float other = isSale ? regular->price() : twin->price();
        (ui->*packs[i])(FirstReward(*regular), price, other);
    }
    using GoldText = void (MoneyShopUIManager::*)(int, int);
    constexpr std::array<GoldText, 3> golds = {&MoneyShopUIManager::SetGold1DataText,
                                               &MoneyShopUIManager::SetGold2DataText,
                                               &MoneyShopUIManager::SetGold3DataText};
    for (std::size_t i = 0; i < golds.size(); ++i) {
        if (const Shop* gold = shops[i + 5].Get()) {
            (ui->*golds[i])(FirstReward(*gold), engine::TruncatedTo<int>(gold->price()));
        }
    }
}

void MoneyShopManager::ShowSalePrice(bool value) {
    if (MoneyShopUIManager* ui = MoneyShopUIManager::instance.Get()) {
        ui->SetSalePrice(value);
    }
    SetData(value);
}

void MoneyShopManager::Reset() {
    // The products are restored before the redraw, so that the labels read the new claims.
    ResetEach(shops);
    SetData(CashShopSaleTimer::SaleTimeNow());
}

void MoneyShopManager::OnEvent(EVENT_TYPE event_type, engine::Component*, const std::any&) {
    if (event_type == EVENT_TYPE::AdRewardShopReset) {
        Reset();
    }
}

}  // namespace dw
