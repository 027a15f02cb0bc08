/*
 * Runs a purchase from the button press to the delivered goods. InitOnce copies the catalogue row
 * into the shop and subscribes GiveReward to onBuyEvent; Buy settles which product the sale window
 * allows and hands that event to IapManager; the outcome then arrives in GiveReward. The one-time
 * packs also share static sold-out flags, which InitOnce loads from PlayerPrefs, so it has to run
 * before Init shows their buttons.
 */
#include "game/shop/StoreProductShop.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/services/AdManager.h"
#include "game/services/Appsflyer.h"
#include "game/shell/EsmPlayer.h"
#include "game/shop/CashShopSaleTimer.h"
#include "game/shop/IapManager.h"
#include "game/shop/PackShopManager.h"
#include "game/shop/PurchaseNotice.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "shop";

// Selects the products that get extra debug lines in Buy and GiveReward; their sale twins give
// false here.
bool IsRegularGemPack(GameTag::InApp value) {
    return value == GameTag::InApp::GemPack1 || value == GameTag::InApp::GemPack2;
}

// Tells the pack tab whether a one-time pack's button takes presses.
void ShowPackBuyable(GameTag::InApp value, bool buyable) {
    PackShopManager* tab = PackShopManager::instance.Get();
    if (tab == nullptr) {
        return;
    }
    if (value == GameTag::InApp::StarterPack) {
        tab->SetStarterPackShopSoldOut(buyable);
    } else if (value == GameTag::InApp::NoAdsPack) {
        tab->SetNoAdsPackShopSoldOut(buyable);
    }
}

}  // namespace

void StoreProductShop::InitOnce() {
    const StoreCatalogue::StoreRow& r = row();
    SetPrice(r.price);
    std::vector<int> goods;
    for (int i = 0; i < r.stepCount; ++i) {
        // Amounts go in step order without their kinds, so steps of 500 gold and 20 diamonds
        // become {500, 20}.
        goods.push_back(r.steps[static_cast<std::size_t>(i)].amount);
    }
    SetRewards(std::move(goods));
    auto& track = gameObject().AddComponent<Quellan::Event::QuellanTracker>();
    tracker = track.RefTo(&track);
    // The listener holds a Ref instead of a bare this and checks it on each call, so an outcome
    // that arrives after the shop is gone is dropped.
    onBuyEvent.AddListener([self = RefTo(this)](bool isResult) {
        if (StoreProductShop* shop = self.Get()) {
            shop->GiveReward(isResult);
        }
    });
    // The flag and key arrays have two entries, for product values 0 and 1, so this check must
    // come before product is used as an index.
    if (isOneTimePack()) {
        const auto i = static_cast<std::size_t>(product);
        isSoldOut[i] = engine::PlayerPrefs::GetBool(kSoldOutKeys[i], false);
    }
}

void StoreProductShop::Init() {
    if (isOneTimePack()) {
        ShowPackBuyable(product, !isSoldOut[static_cast<std::size_t>(product)]);
    }
}

void StoreProductShop::Buy() {
    if (!isOneTimePack()) {
        const bool sale = CashShopSaleTimer::SaleTimeNow();
        // A twin pressed outside the window does nothing, not even the click sound.
        if (StoreCatalogue::IsSaleTwin(product)) {
            if (!sale) {
                return;
            }
        } else if (sale) {
            // Inside the window the regular product's press buys its twin.
            if (StoreProductShop* twin = saleTwin.Get()) {
                // The twin's own Buy takes the branch above while the window is open, so the call
                // goes one level deep. The click and the purchase happen there, and the return
                // below keeps the regular product from being bought as well.
                twin->Buy();
            } else {
                engine::Log::Error(kChannel, std::string(row().className) + " has no sale twin");
            }
            return;
        }
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->buttonClick();
    }
    if (IapManager* iap = IapManager::instance.Get()) {
        iap->buy(static_cast<int>(product), onBuyEvent, RefTo(this));
    } else {
        engine::Log::Error(kChannel, "no store purchase service");
        PurchaseNotice::Tell(PurchaseNotice::Reason::NotReady);
        // Without the service no outcome will come through onBuyEvent, so the failure is delivered
        // directly; it grants nothing.
        GiveReward(false);
    }
    if (IsRegularGemPack(product)) {
        engine::Log::Debug(kChannel, "사봅시다!");
    }
}

void StoreProductShop::GiveReward(bool isResult) {
    if (IsRegularGemPack(product)) {
        engine::Log::Debug(kChannel, std::string("샀을때 결과는!") + (isResult ? "True" : "False"));
    }
    if (!isResult) {
        return;
    }
    // Computed for every product but used as an index only behind isOneTimePack(), since values
    // from 2 up lie outside the arrays.
    const auto packIndex = static_cast<std::size_t>(product);
    // A repeated success for a pack already bought stops here, before any goods or purchase
    // reports.
    if (isOneTimePack() && isSoldOut[packIndex]) {
        return;
    }
    const StoreCatalogue::StoreRow& r = row();
    if (BuyEffectManager* effects = BuyEffectManager::instance.Get()) {
        effects->DoEffect(r.effect);
    }
    Inventory* wallet = Inventory::instance.Get();
    if (wallet == nullptr) {
        engine::Log::Error(kChannel, "no wallet to credit " + std::string(r.code));
    }
    for (int i = 0; i < r.stepCount && wallet != nullptr; ++i) {
        const GrantStep& step = r.steps[static_cast<std::size_t>(i)];
        switch (step.kind) {
            case GrantStep::Kind::Gold:
                wallet->PlusGold(step.amount);
                break;
            case GrantStep::Kind::Diamond:
                wallet->PlusDiamond(step.amount);
                break;
            case GrantStep::Kind::Jewerly:
                wallet->PlusJewerly(step.amount, step.jewel);
                break;
            case GrantStep::Kind::GoldKey:
                wallet->PlusGoldKey(step.amount);
                break;
            // Neither kind changes the wallet; ad removal follows the row's noAds flag after the
            // loop.
            case GrantStep::Kind::RelicBox:
            case GrantStep::Kind::NoAds:
                break;
        }
    }
    if (r.noAds) {
        AdManager::GetNoAds();
    }
    if (Quellan::Event::QuellanTracker* track = tracker.Get()) {
        track->triggerInAppPurchase(r.code);
    }
    if (Appsflyer* attribution = Appsflyer::instance.Get()) {
        attribution->SendMessage_AppsFlyer("Buy", r.label);
        attribution->SendMessage_AppsFlyer("Buy", "PurchaseCount");
    }
    if (isOneTimePack()) {
        if (product == GameTag::InApp::NoAdsPack) {
            engine::Log::Debug(kChannel, "사면끝");
        }
        // The static flag stops a second grant in this run, and the saved one restores it through
        // InitOnce in the next.
        isSoldOut[packIndex] = true;
        engine::PlayerPrefs::SetBool(kSoldOutKeys[packIndex], true);
        ShowPackBuyable(product, false);
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoSwayFlyingSound();
    }
}

}  // namespace dw
