#pragma once

#include "game/progression/StatShopManager.h"
#include "game/shell/ButtonInScrollView.h"

namespace dw {

// An upgrade button of the stat shop: its press and release show the held
// look of its row through the shop's Change...Button operation (true on
// press, false on release). The clicks themselves are bound to the shop's
// Upgrade... operations in the scene.
template <void (StatShopManager::*Change)(bool)>
class UpgradeButton final : public ButtonInScrollView {
public:
    void OnEventPointerDown() override { Forward(true); }
    void OnEventPointUp() override { Forward(false); }

private:
    static void Forward(bool isOn) {
        if (StatShopManager* shop = StatShopManager::instance.Get()) {
            (shop->*Change)(isOn);
        }
    }
};

using StrengthUpgradeButton = UpgradeButton<&StatShopManager::ChangeStrengthButton>;
using HpUpgradeButton = UpgradeButton<&StatShopManager::ChangeHpButton>;
using PowerUpgradeButton = UpgradeButton<&StatShopManager::ChangePowerButton>;
using AttackPetUpgradeButton = UpgradeButton<&StatShopManager::ChangeAttackPetButton>;
using RedPotionUpgradeButton = UpgradeButton<&StatShopManager::ChangeRedPotionButton>;
using MatchlessUpgradeButton = UpgradeButton<&StatShopManager::ChangeMatchlessButton>;

}  // namespace dw
