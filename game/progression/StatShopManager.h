#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/progression/PriceData.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/world/GameTag.h"

namespace dw {

// The lobby's stat shop: the six permanent upgrades of the hero, one row
// each (GameTag::UpgradeType), paid in jewels and gold from the price
// tables. An upgrade tests the wallet, raises the level through PlayerStat,
// pays, counts the wallet's labels down, refreshes its row and the hero's
// looks and reports the new level to analytics. The raised level and the
// payment are saved as one change of the store: when the store cannot take
// it, nothing is saved, the level and the wallet stay as they were, and the
// failure sound plays. The shop also keeps the lobby's hero figure and
// attack pet dressed in the sprites of their levels. The rows hold no state:
// each refresh reads the levels from PlayerStat and the totals from the
// wallet. Everything public but the queries is called by the lobby's
// controls.
class StatShopManager : public engine::Component {
public:
    using Row = GameTag::UpgradeType;

    // The registered manager: the first one while none is alive.
    inline static engine::Ref<StatShopManager> instance;

    StatShopManager();

    // [0] strength and power, [1] health, [2] the attack pet, the red potion
    // and invincibility.
    std::array<std::unique_ptr<PriceData>, 3> priceData;
    // Scene data: the panel's open and close animation.
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;

    // Shows the panel, dresses the figures, refreshes the six rows, counts
    // the jewel totals up from 0, refreshes the endless skill slots and
    // plays the pop-up sound.
    void OpenStatShopPanel();
    void CloseStatShopPanel();
    void ChangeQuitButton(bool isOn);

    void UpgradeStrength();
    void UpgradeHp();
    void UpgradePower();
    void UpgradeAttackPet();
    void UpgradeRedPotion();
    void UpgradeMatchless();

    // The upgrade buttons' press (true) and release (false) looks.
    void ChangeStrengthButton(bool isOn);
    void ChangeHpButton(bool isOn);
    void ChangePowerButton(bool isOn);
    void ChangeAttackPetButton(bool isOn);
    void ChangeRedPotionButton(bool isOn);
    void ChangeMatchlessButton(bool isOn);

    // Whether the wallet holds every jewel and the gold that raising a stat
    // of table `data` from `lv` costs. Changes nothing.
    bool IsMoneyEnough(const PriceData& data, int lv) const;
    // Pays that price (every jewel total is written, also those the price
    // leaves as they are) and counts the shop's labels from the old totals
    // to the new.
    void PayMoney(const PriceData& data, int lv);

    void RefreshStrengthData();
    void RefreshHpData();
    void RefreshPowerData();
    void RefreshAttackPetData();
    void RefreshRedPotionData();
    void RefreshMatchlessData();
    // Counts the five jewel labels up from 0 to the wallet's totals.
    void RefreshJewerly();
    // Tints each row's upgrade button by whether its next level is
    // affordable.
    void ActivateOnlyButtonYouCanBuy();
    // The hero's sprites of its current levels, on the shop's and the
    // lobby's figure and in the example images.
    void SetShowWindowPlayerImage();
    void SetAttackPetImage();
    // Shows the lobby's attack pet once it has a level; never hides it.
    void ActivateAttackPet();

    // The stat a row shows at level lv, from the tuning values (0 without
    // them).
    static float StatValue(Row row, int lv);
    // The price table of a row.
    const PriceData& TableOf(Row row) const;

    // Registers, dresses the figures and shows the lobby's pet when it has
    // a level. After PlayerStat, PlayerDecoManager and the widget manager.
    void Awake() override;

private:
    // What a payment wrote: the totals before and after, by kind.
    struct Payment {
        std::array<int, 5> jewerlyBefore{};
        std::array<int, 5> jewerlyAfter{};
        int goldBefore = 0;
        int goldAfter = 0;
    };

    void Upgrade(Row row);
    void RefreshRow(Row row);
    void SetUpButton(bool isOn, Row row);
    // The wallet writes of a payment, and the label count-ups that show it.
    Payment Charge(const PriceData& data, int lv);
    void ShowPayment(const Payment& payment);
};

}  // namespace dw
