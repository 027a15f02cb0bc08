/*
 * Passes the pack tab's clicks to its products and their prices and rewards to PackShopUIManager.
 * Start sets the products up before it listens for the daily reset; that event restores them and
 * then refills the labels. SetData treats the slots one by one, so an empty slot leaves its own
 * labels as they were and does not hold up the others.
 */
#include "game/shop/PackShopManager.h"

#include "engine/Math.h"
#include "engine/Singleton.h"
#include "game/shop/FreeClaimShop.h"
#include "game/shop/PackShopUIManager.h"
#include "game/shop/ShopSlots.h"

namespace dw {
namespace {

// Gives 0 for a reward the product does not list, so a short list still fills its labels.
int RewardAt(const Shop& shop, std::size_t i) {
    return i < shop.rewards().size() ? shop.rewards()[i] : 0;
}

// For prices shown as whole numbers: a price of 30.0 becomes 30. The two dollar packs pass their
// float price on, cents included.
int WholePrice(const Shop& shop) {
    return engine::TruncatedTo<int>(shop.price());
}

}  // namespace

void PackShopManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void PackShopManager::Start() {
    Initialize();
    ListenForDailyReset(engine::Ref<IListener>(RefTo(this)), "pack");
}

void PackShopManager::Initialize() {
    InitEach(shops);
}

void PackShopManager::Buy(int idx) {
    BuyInSlot(shops, idx);
}

void PackShopManager::ChangeBuyButton(int idx, bool isOn) {
    if (PackShopUIManager* ui = PackShopUIManager::instance.Get()) {
        ui->SetBuyButton(isOn, idx);
    }
}

void PackShopManager::SetData() {
    PackShopUIManager* ui = PackShopUIManager::instance.Get();
    if (ui == nullptr) {
        return;
    }
    auto slot = [this](Type t) { return shops[static_cast<std::size_t>(t)].Get(); };
    if (const Shop* s = slot(Type::StarterPack)) {
        ui->SetStartPackDataText(RewardAt(*s, 0), RewardAt(*s, 1), RewardAt(*s, 2),
                                 kStarterPackOriginPrice, s->price());
    }
    if (const Shop* s = slot(Type::NoAdsPack)) {
        ui->SetNoAdsPackDataText(RewardAt(*s, 0), RewardAt(*s, 1), s->price());
    }
    // The free box's price carries its claims left, which the label shows against fullCount.
    if (const Shop* s = slot(Type::JwerlyBox)) {
        ui->SetJewerlyBoxDataText(WholePrice(*s), FreeClaimShop::fullCount);
    }
    if (const Shop* s = slot(Type::RelicBox)) {
        ui->SetRelicBoxDataText(WholePrice(*s));
    }
    if (const Shop* s = slot(Type::GoldKey)) {
        ui->SetGoldKeyDataText(RewardAt(*s, 0), WholePrice(*s));
    }
    if (const Shop* s = slot(Type::GoldKeyBundle)) {
        ui->SetGoldKeyBundleDataText(RewardAt(*s, 0), WholePrice(*s));
    }
}

void PackShopManager::Reset() {
    // Restoring comes first, because SetData reads the claims from the products.
    ResetEach(shops);
    SetData();
}

// The value reaches the button's interactable flag unchanged, so false is what disables the pack.
void PackShopManager::SetStarterPackShopSoldOut(bool value) {
    if (PackShopUIManager* ui = PackShopUIManager::instance.Get()) {
        ui->ActivateStarterPackBuyButton(value);
    }
}

void PackShopManager::SetNoAdsPackShopSoldOut(bool value) {
    if (PackShopUIManager* ui = PackShopUIManager::instance.Get()) {
        ui->ActivateNoAdsPackBuyButton(value);
    }
}

void PackShopManager::OnEvent(EVENT_TYPE event_type, engine::Component*, const std::any&) {
    if (event_type == EVENT_TYPE::AdRewardShopReset) {
        Reset();
    }
}

}  // namespace dw
