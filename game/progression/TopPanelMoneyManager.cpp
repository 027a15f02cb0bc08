/*
 * Shows the wallet's gold and diamond totals by passing numbers on to TopPanelMoneyUIManager,
 * which owns the labels. Awake copies the static totals once; after that the bar changes when a
 * caller passes the old and new amounts to a Refresh method.
 */
#include "game/progression/TopPanelMoneyManager.h"

#include "engine/Singleton.h"
#include "game/progression/Inventory.h"
#include "game/progression/TopPanelMoneyUIManager.h"
#include "game/world/GameTag.h"

namespace dw {

void TopPanelMoneyManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // With no widget manager registered at this moment the totals are skipped and not tried again
    // here.
    if (TopPanelMoneyUIManager* ui = TopPanelMoneyUIManager::instance.Get()) {
        ui->SetGoldText(Inventory::totalMoney[static_cast<int>(GameTag::Money::Gold)]);
        ui->SetDiamondText(Inventory::totalMoney[static_cast<int>(GameTag::Money::Diamond)]);
    }
}

void TopPanelMoneyManager::RefreshTopPanelGold(int current, int next) {
    if (TopPanelMoneyUIManager* ui = TopPanelMoneyUIManager::instance.Get()) {
        ui->SetMoneyTextWithAnim(current, next, GameTag::Money::Gold);
    }
}

void TopPanelMoneyManager::RefreshTopPanelDiamond(int current, int next) {
    if (TopPanelMoneyUIManager* ui = TopPanelMoneyUIManager::instance.Get()) {
        ui->SetMoneyTextWithAnim(current, next, GameTag::Money::Diamond);
    }
}

}  // namespace dw
