/*
 * Connects the jewel tab's products to its labels and buttons. Buy passes the slot to the shared
 * slot helper, and SetData reads prices and rewards from the regular and sale products and pushes
 * them to the UI manager. ShowSalePrice switches the tab between the two sides and then fills it
 * again. Both product lists use the same slot order, which is also the order of Type.
 */
#include "game/shop/JewerlyShopManager.h"

#include "engine/Singleton.h"
#include "game/shop/JewerlyShopUIManager.h"
#include "game/shop/ShopSlots.h"

namespace dw {
namespace {

// A product with fewer rewards than its labels shows 0 for the rest instead of reading past the
// end of its list.
int RewardAt(const Shop& shop, std::size_t i) {
    return i < shop.rewards().size() ? shop.rewards()[i] : 0;
}

}  // namespace

void JewerlyShopManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void JewerlyShopManager::Buy(int idx) {
    // The slot is looked up among the regular products, whichever side the labels show.
    BuyInSlot(shops, idx);
}

void JewerlyShopManager::ChangeBuyButton(int idx, bool isOn) {
    if (JewerlyShopUIManager* ui = JewerlyShopUIManager::instance.Get()) {
        ui->SetBuyButton(isOn, idx);
    }
}

void JewerlyShopManager::SetData(bool isSale) {
    JewerlyShopUIManager* ui = JewerlyShopUIManager::instance.Get();
    if (ui == nullptr) {
        return;
    }
    // The amounts always come from the regular products; the price label
    // shows the side on sale now, the sale label the other side.
    const auto& priced = isSale ? saleShops : shops;
    // With a regular price of 10 and a sale price of 5, a sale gives price 5 and salePrice 10;
    // outside a sale the two change places.
    const auto& other = isSale ? shops : saleShops;
    for (int i = 0; i < kSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const Shop* regular = shops[s].Get();
        const Shop* shown = priced[s].Get();
        const Shop* crossed = other[s].Get();
        // A slot needs both its products. If either is gone, its labels keep their earlier text
        // and the loop moves on to the next slot.
        if (regular == nullptr || shown == nullptr || crossed == nullptr) {
            continue;
        }
        const float price = shown->price();
        const float salePrice = crossed->price();
        // The slot number is read as a Type, so reordering that enum without the lists would send
        // texts to the wrong labels.
        switch (static_cast<Type>(i)) {
            case Type::JewerlyPack1:
                // The two packs show three amounts, taken from rewards 0 to 2 in that order, while
                // each single-jewel bundle below shows only reward 0.
                ui->SetJewerlyPack1DataText(RewardAt(*regular, 0), RewardAt(*regular, 1),
                                            RewardAt(*regular, 2), price, salePrice);
                break;
            case Type::JewerlyPack2:
                ui->SetJewerlyPack2DataText(RewardAt(*regular, 0), RewardAt(*regular, 1),
                                            RewardAt(*regular, 2), price, salePrice);
                break;
            case Type::RubyBundle:
                ui->SetRubyBundleDataText(RewardAt(*regular, 0), price, salePrice);
                break;
            case Type::EmeraldBundle:
                ui->SetEmeraldBundleDataText(RewardAt(*regular, 0), price, salePrice);
                break;
            case Type::SapphireBundle:
                ui->SetSapphireBundleDataText(RewardAt(*regular, 0), price, salePrice);
                break;
            case Type::AmethystBundle:
                ui->SetAmethystBundleDataText(RewardAt(*regular, 0), price, salePrice);
                break;
            case Type::OpalBundle:
                ui->SetOpalBundleDataText(RewardAt(*regular, 0), price, salePrice);
                break;
        }
    }
}

void JewerlyShopManager::ShowSalePrice(bool value) {
    if (JewerlyShopUIManager* ui = JewerlyShopUIManager::instance.Get()) {
        ui->SetSalePrice(value);
    }
    // The same flag goes to the labels and to the data, so the sale display and the prices under
    // it agree. Without a UI manager both steps do nothing.
    SetData(value);
}

}  // namespace dw
