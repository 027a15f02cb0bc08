/*
 * Carries out the purchase of a stat level and keeps the shop's rows and the hero and pet figures
 * in step with the levels. The public upgrade methods all lead to Upgrade, which finds the row's
 * rule, tests the wallet, then raises the level and charges inside one PlayerPrefs transaction.
 * Nothing on screen changes until the commit has succeeded. Charge writes the wallet and hands
 * back a Payment, which ShowPayment turns into label animations, and RefreshRow redraws the row
 * from the current level. The managers are looked up at each use, and a missing widget manager or
 * sound player only drops its own output.
 */
#include "game/progression/StatShopManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/hero/PlayerDecoManager.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/Inventory.h"
#include "game/progression/OtherStatPriceData.h"
#include "game/progression/PlayerAttackPriceData.h"
#include "game/progression/PlayerHpPriceData.h"
#include "game/progression/StatShopUIManager.h"
#include "game/services/GAManager.h"
#include "game/shell/EsmPlayer.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityManager.h"

namespace dw {
namespace {

constexpr std::string_view kChannel = "shop";
using Row = StatShopManager::Row;

// What the shop knows of each row: where its level lives, its table, its
// cap, how it is raised and how the raise is reported.
struct RowRule {
    // The level accessors are plain function pointers, so they work without a live PlayerStat,
    // while upgrade and report are member pointers and need an instance.
    int (*level)();
    void (*setLevel)(int);
    // Index into priceData. Rows with the same index share one table.
    std::size_t table;
    // The level at which RefreshRow swaps the price for the max text.
    int cap;
    // Returns false when the level was not raised, and Upgrade then leaves without charging.
    bool (PlayerStat::*upgrade)();
    void (GAManager::*report)(int);
};

// Finds a row's rule by the numeric value of the enumerator, so the entries must stand in the
// order of GameTag::UpgradeType. A new row needs its entry at the matching place, or it would
// raise and report another row's level.
const RowRule& RuleOf(Row row) {
    static const std::array<RowRule, StatShopUIManager::kRows> rules{{
        {&PlayerStat::strengthLv, &PlayerStat::SetStrengthLv, 0, PlayerStat::maxStrengthLv,
         &PlayerStat::UpgradeStrengthLv, &GAManager::SendMessage_Shovel_Upgrade},
        {&PlayerStat::hpLv, &PlayerStat::SetHpLv, 1, PlayerStat::maxHpLv, &PlayerStat::UpgradeHpLv,
         &GAManager::SendMessage_Hp_Upgrade},
        {&PlayerStat::powerLv, &PlayerStat::SetPowerLv, 0, PlayerStat::maxPowerLv,
         &PlayerStat::UpgradePowerLv, &GAManager::SendMessage_Weapon_Upgrade},
        {&PlayerStat::attackPetLv, &PlayerStat::SetAttackPetLv, 2, PlayerStat::maxAttackPetLv,
         &PlayerStat::UpgradeAttackPetLv, &GAManager::SendMessage_AttackPet_Upgrade},
        {&PlayerStat::redPotionLv, &PlayerStat::SetRedPotionLv, 2, PlayerStat::maxRedPotionLv,
         &PlayerStat::UpgradeRedPotionLv, &GAManager::SendMessage_RedPotion_Upgrade},
        {&PlayerStat::matchlessLv, &PlayerStat::SetMatchlessLv, 2, PlayerStat::maxMatchlessLv,
         &PlayerStat::UpgradeMatchlessLv, &GAManager::SendMessage_BluePotion_Upgrade},
    }};
    // Keeps the index inside the table. A value past the end gets the last entry, and so does a
    // negative one, because the cast to size_t turns it into a huge number.
    return rules[std::min(static_cast<std::size_t>(row), rules.size() - 1)];
}

StatShopUIManager* Ui() {
    return StatShopUIManager::instance.Get();
}

void PlayFailure() {
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->UpgradeFailButtonClick();
    }
}

// The wallet's state, to put back when a payment cannot be saved.
struct WalletState {
    // The totals are static members of Inventory and the current amounts belong to the wallet
    // object, so a full copy has to take from both.
    std::array<int, 2> totalMoney;
    std::array<int, 5> totalJewerly;
    std::array<int, 2> currentMoney;
    std::array<int, 5> currentJewerly;

    static WalletState Of(const Inventory& wallet) {
        return {Inventory::totalMoney, Inventory::totalJewerly, wallet.currentMoney,
                wallet.currentJewerly};
    }
    // Assigns the arrays as a whole instead of adding the price back through PlusGold and
    // PlusJewerly, so the amounts are exactly those copied before the payment.
    void RestoreTo(Inventory& wallet) const {
        Inventory::totalMoney = totalMoney;
        Inventory::totalJewerly = totalJewerly;
        wallet.currentMoney = currentMoney;
        wallet.currentJewerly = currentJewerly;
    }
};

constexpr int kGold = static_cast<int>(GameTag::Money::Gold);

}  // namespace

// The order of the tables must match the table numbers in RuleOf: 0 for strength and power, 1 for
// health, 2 for the other three rows.
StatShopManager::StatShopManager()
    : priceData{std::make_unique<PlayerAttackPriceData>(), std::make_unique<PlayerHpPriceData>(),
                std::make_unique<OtherStatPriceData>()} {}

// If PlayerDecoManager or the widget manager is missing at this point, the dressing calls return
// silently and the figures stay as they are until the shop is opened or a row that dresses them is
// upgraded.
void StatShopManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    SetShowWindowPlayerImage();
    ActivateAttackPet();
    SetAttackPetImage();
}

// The reference points into an object owned by priceData, so it is good only while that entry is
// neither replaced nor emptied. Strength and Power get the same table and so cost the same at
// equal levels.
const PriceData& StatShopManager::TableOf(Row row) const {
    return *priceData[RuleOf(row).table];
}

void StatShopManager::OpenStatShopPanel() {
    if (StatShopUIManager* ui = Ui()) {
        ui->ShowStatShopPanel(true);
    }
    SetShowWindowPlayerImage();
    SetAttackPetImage();
    // The row refreshes do not depend on one another's order, since each reads its own level. Each
    // row below its cap also tints all the upgrade buttons again.
    RefreshHpData();
    RefreshStrengthData();
    RefreshPowerData();
    RefreshMatchlessData();
    RefreshRedPotionData();
    RefreshAttackPetData();
    RefreshJewerly();
    if (InfinityManager* endless = InfinityManager::instance.Get()) {
        endless->ActivateInfinitySlot();
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
}

// Starts the close animation and the sound. The panel is not deactivated here, that is left to the
// effect.
void StatShopManager::CloseStatShopPanel() {
    if (PopUpPanelEffect* effect = popUpPanelEffect.Get()) {
        effect->DoCloseAnim();
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoPopUpXSound();
    }
}

void StatShopManager::ChangeQuitButton(bool isOn) {
    if (StatShopUIManager* ui = Ui()) {
        ui->SetQuitButtonImage(isOn);
    }
}

void StatShopManager::UpgradeStrength() {
    Upgrade(Row::Strength);
}

void StatShopManager::UpgradeHp() {
    Upgrade(Row::Hp);
}

void StatShopManager::UpgradePower() {
    Upgrade(Row::Power);
}

void StatShopManager::UpgradeAttackPet() {
    Upgrade(Row::AttackPet);
}

void StatShopManager::UpgradeRedPotion() {
    Upgrade(Row::RedPotion);
}

void StatShopManager::UpgradeMatchless() {
    Upgrade(Row::Matchless);
}

// Buys one level of a row, or plays the failure sound and leaves level and wallet as they were.
// The order is fixed: test the price, copy the wallet, open the transaction, raise, charge,
// commit, and only then touch the screen and analytics.
void StatShopManager::Upgrade(Row row) {
    const RowRule& rule = RuleOf(row);
    const PriceData& table = TableOf(row);
    const int lv = rule.level();
    // The price is looked up by the level being left. A missing wallet also fails this test, so it
    // ends here with the failure sound and no log line.
    if (!IsMoneyEnough(table, lv)) {
        PlayFailure();
        return;
    }
    PlayerStat* stat = PlayerStat::instance.Get();
    Inventory* wallet = Inventory::instance.Get();
    if (stat == nullptr || wallet == nullptr) {
        engine::Log::Error(kChannel, "no hero stats in the lobby: nothing can be upgraded");
        PlayFailure();
        return;
    }
    // The copy must be taken before the raise and the charge, because the transaction covers the
    // store and not the amounts held in memory.
    const WalletState before = WalletState::Of(*wallet);
    // Opened before the raise so that the saved level and the saved payment fall into the same
    // transaction. The early return below leaves it without a commit.
    engine::PlayerPrefs::Transaction transaction;
    if (!(stat->*rule.upgrade)()) {
        PlayFailure();
        return;
    }
    // The level is read again after the raise, and one less gives the index of the price tested
    // above. From level 4, the test uses price 4, the raise gives 5 and the charge uses 5 - 1 = 4.
    const int level = rule.level();
    const Payment payment = Charge(table, level - 1);
    // When the commit fails, the level and the totals in memory have already moved, so both are
    // put back by hand: the level to lv, read before the raise, and the wallet to its copy.
    if (!transaction.Commit()) {
        rule.setLevel(lv);
        before.RestoreTo(*wallet);
        engine::Log::Error(kChannel, "the upgrade of " + std::string(GameTag::Name(row)) +
                                         " could not be saved; the level stays " +
                                         std::to_string(lv) + " and nothing is paid");
        PlayFailure();
        return;
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->UpgradeSuccessButtonClick();
    }
    // The purchase is final from here on. The payment carries its own before and after totals, so
    // the labels can count down although the wallet already holds the new amounts.
    ShowPayment(payment);
    // Only these three levels go into the hero's sprites. The potion and invincibility rows change
    // no figure.
    if (row == Row::Strength || row == Row::Hp || row == Row::Power) {
        SetShowWindowPlayerImage();
    } else if (row == Row::AttackPet) {
        SetAttackPetImage();
    }
    RefreshRow(row);
    // The first pet level, from 0 to 1, is what brings the pet into the lobby. At later levels the
    // call finds it already shown.
    if (row == Row::AttackPet) {
        ActivateAttackPet();
    }
    if (GAManager* analytics = GAManager::Instance()) {
        (analytics->*rule.report)(level);
    }
}

// Without a wallet nothing counts as affordable, so the buttons take the cannot-buy tint and
// Upgrade refuses.
bool StatShopManager::IsMoneyEnough(const PriceData& data, int lv) const {
    const Inventory* wallet = Inventory::instance.Get();
    if (wallet == nullptr) {
        return false;
    }
    // The jewels in order up to the first one short; the gold always.
    const PriceData::JewerlyPrices prices = data.GetJewerlyPrices(lv);
    bool enough = true;
    // The position in the price array doubles as the jewel kind, so the table and GameTag::Jewerly
    // must keep the same order.
    for (std::size_t kind = 0; kind < prices.size() && enough; ++kind) {
        enough = wallet->IsJewerlyEnough(prices[kind], static_cast<GameTag::Jewerly>(kind));
    }
    return wallet->IsMoneyEnough(data.GetGoldPrice(lv), GameTag::Money::Gold) && enough;
}

// Subtracts the price without testing it, so the caller must have checked IsMoneyEnough for the
// same table and level. Without a wallet it returns a Payment of zeros.
StatShopManager::Payment StatShopManager::Charge(const PriceData& data, int lv) {
    Payment payment;
    Inventory* wallet = Inventory::instance.Get();
    if (wallet == nullptr) {
        return payment;
    }
    const PriceData::JewerlyPrices prices = data.GetJewerlyPrices(lv);
    for (std::size_t kind = 0; kind < prices.size(); ++kind) {
        // Both totals are read from the wallet around the write instead of being calculated, so
        // the label ends on what the wallet really holds. The price array may have no more kinds
        // than the Payment has slots.
        payment.jewerlyBefore[kind] = Inventory::totalJewerly[kind];
        wallet->PlusJewerly(-prices[kind], static_cast<GameTag::Jewerly>(kind));
        payment.jewerlyAfter[kind] = Inventory::totalJewerly[kind];
    }
    payment.goldBefore = Inventory::totalMoney[kGold];
    wallet->PlusGold(-data.GetGoldPrice(lv));
    payment.goldAfter = Inventory::totalMoney[kGold];
    return payment;
}

// Runs the count for every jewel kind, so a kind the price leaves alone counts from its total to
// the same total.
void StatShopManager::ShowPayment(const Payment& payment) {
    StatShopUIManager* ui = Ui();
    if (ui == nullptr) {
        return;
    }
    for (std::size_t kind = 0; kind < payment.jewerlyBefore.size(); ++kind) {
        ui->SetJewelryTextWithAnim(payment.jewerlyBefore[kind], payment.jewerlyAfter[kind],
                                   static_cast<GameTag::Jewerly>(kind));
    }
    ui->SetGoldTextWithAnim(payment.goldBefore, payment.goldAfter);
}

// Neither tests the wallet nor opens a transaction, unlike Upgrade. A caller that needs those must
// provide them.
void StatShopManager::PayMoney(const PriceData& data, int lv) {
    ShowPayment(Charge(data, lv));
}

// Each stat starts from its default and adds rise times level, which all but Matchless multiply by
// a weight raised to a power that grows with the level. At level 0 the added part is zero and the
// default remains.
float StatShopManager::StatValue(Row row, int lv) {
    const BalanceManager* b = BalanceManager::instance.Get();
    if (b == nullptr) {
        return 0;
    }
    const auto level = static_cast<float>(lv);
    // Integer division makes the weight step once every ten levels. With a rise of 2 and a weight
    // of 1.5, level 19 adds 2 * 19 * 1.5 = 57, and level 20 adds 2 * 20 * 2.25 = 90.
    const auto tens = static_cast<float>(lv / 10);
    switch (row) {
        case Row::Strength:
            return b->defaultStrength +
                   b->strengthRisingValue * level * std::pow(b->strengthWeight, tens);
        case Row::Hp:
            // Health uses a fractional exponent and so grows smoothly: level 25 gives 2.5, where
            // the rows using tens get 2.
            return b->defaultHp + b->hpRisingValue * level * std::pow(b->hpWeight, level * 0.1f);
        case Row::Power:
            return b->defaultPower + b->powerRisingValue * level * std::pow(b->powerWeight, tens);
        case Row::AttackPet:
            // The pet's weight steps every five levels, so level 12 gives an exponent of 2.
            return b->defaultAttackPetDamage +
                   b->attackPetRisingValue * level *
                       std::pow(b->attackPetWeight, static_cast<float>(lv / 5));
        case Row::RedPotion:
            return b->defaultredPotionHp +
                   b->redPotionRisingValue * level * std::pow(b->redPotionWeight, tens);
        case Row::Matchless:
            return b->defaultMathlessTime + b->mathlessRisingValue * level;
    }
    return 0;
}

// Redraws one row from the level PlayerStat holds now, so it has to run after the raise. The price
// shown is the one Upgrade will test next, as both use the current level as index.
void StatShopManager::RefreshRow(Row row) {
    StatShopUIManager* ui = Ui();
    if (ui == nullptr) {
        return;
    }
    const RowRule& rule = RuleOf(row);
    const PriceData& table = TableOf(row);
    const int lv = rule.level();
    ui->SetLvText(lv, row);
    ui->SetPriceData(row, table.GetJewerlyPrices(lv), table.GetGoldPrice(lv));
    ui->SetStatText(StatValue(row, lv), row);
    switch (row) {
        case Row::Strength:
            ui->SetStrengthGuage(lv);
            break;
        case Row::Hp:
            ui->SetHpGuage(lv);
            break;
        case Row::Power:
            ui->SetPowerGuage(lv);
            break;
        case Row::AttackPet: {
            const BalanceManager* b = BalanceManager::instance.Get();
            // The upper bound is held at 1 or more, because std::clamp is undefined when its upper
            // bound lies below the lower one.
            const int most = b != nullptr ? std::max(b->fullMaxCount, 1) : 1;
            // One more shot for every ten levels: levels 0 to 9 show 1 and level 34 shows 4, or 3
            // when fullMaxCount is 3.
            ui->SetShootCountStatText(std::clamp(lv / 10 + 1, 1, most));
            ui->SetAttackPetGuage(lv, rule.cap);
            // The cover goes away once the pet has a level, and nothing here puts it back. The two
            // rows below follow the same rule.
            if (lv > 0) {
                ui->DestroyAttackPetCoveringPanel();
            }
            break;
        }
        case Row::RedPotion:
            if (lv > 0) {
                ui->DestroyRedPotionCoveringPanel();
            }
            break;
        case Row::Matchless:
            if (lv > 0) {
                ui->DestroyMatchlessCoveringPanel();
            }
            break;
    }
    if (lv == rule.cap) {
        ui->ShowMaxText(row, true);
        return;
    }
    ui->ShowMaxText(row, false);
    ActivateOnlyButtonYouCanBuy();
}

void StatShopManager::RefreshStrengthData() {
    RefreshRow(Row::Strength);
}

void StatShopManager::RefreshHpData() {
    RefreshRow(Row::Hp);
}

void StatShopManager::RefreshPowerData() {
    RefreshRow(Row::Power);
}

void StatShopManager::RefreshAttackPetData() {
    RefreshRow(Row::AttackPet);
}

void StatShopManager::RefreshRedPotionData() {
    RefreshRow(Row::RedPotion);
}

void StatShopManager::RefreshMatchlessData() {
    RefreshRow(Row::Matchless);
}

void StatShopManager::RefreshJewerly() {
    StatShopUIManager* ui = Ui();
    if (ui == nullptr) {
        return;
    }
    for (std::size_t kind = 0; kind < Inventory::totalJewerly.size(); ++kind) {
        ui->SetJewelryTextWithAnim(0, Inventory::totalJewerly[kind],
                                   static_cast<GameTag::Jewerly>(kind));
    }
}

// Goes over all the rows because they draw on one wallet: paying for one can put another out of
// reach.
void StatShopManager::ActivateOnlyButtonYouCanBuy() {
    StatShopUIManager* ui = Ui();
    if (ui == nullptr) {
        return;
    }
    for (const Row row :
         {Row::Strength, Row::Hp, Row::Power, Row::AttackPet, Row::RedPotion, Row::Matchless}) {
        ui->SetUpgradeImageLikeYouCanBuy(IsMoneyEnough(TableOf(row), RuleOf(row).level()),
                                         static_cast<int>(row));
    }
}

void StatShopManager::SetShowWindowPlayerImage() {
    const PlayerDecoManager* deco = PlayerDecoManager::instance.Get();
    StatShopUIManager* ui = Ui();
    if (deco == nullptr || ui == nullptr) {
        return;
    }
    // The list must follow the order of GameTag::Body and reach at least the three parts picked
    // below. It must also outlive the lambda, which returns references into it.
    const std::vector<std::string> sprites =
        deco->GetAllSprite(PlayerStat::hpLv(), PlayerStat::strengthLv(), PlayerStat::powerLv());
    auto part = [&sprites](GameTag::Body body) -> const std::string& {
        return sprites[static_cast<std::size_t>(body)];
    };
    ui->SetExampleImages(part(GameTag::Body::Weapon), part(GameTag::Body::Body),
                         part(GameTag::Body::Shovel));
    ui->SetLobyPlayerImage(sprites);
    ui->SetPlayerImage(sprites);
}

// The sprites are set at level 0 too. Whether the lobby pet is visible is decided separately by
// ActivateAttackPet.
void StatShopManager::SetAttackPetImage() {
    const PlayerDecoManager* deco = PlayerDecoManager::instance.Get();
    StatShopUIManager* ui = Ui();
    if (deco == nullptr || ui == nullptr) {
        return;
    }
    const std::vector<std::string> sprites = deco->GetAllAttackPetSprite(PlayerStat::attackPetLv());
    ui->SetAttackPetImage(sprites);
    ui->SetLobyAttackPetImage(sprites);
}

void StatShopManager::ActivateAttackPet() {
    if (PlayerStat::attackPetLv() > 0) {
        if (StatShopUIManager* ui = Ui()) {
            ui->ShowAttackPet();
        }
    }
}

// Changes only the look of the button. The purchase itself goes through the upgrade methods.
void StatShopManager::SetUpButton(bool isOn, Row row) {
    if (StatShopUIManager* ui = Ui()) {
        ui->SetUpButtonSprites(isOn, row);
    }
}

void StatShopManager::ChangeStrengthButton(bool isOn) {
    SetUpButton(isOn, Row::Strength);
}

void StatShopManager::ChangeHpButton(bool isOn) {
    SetUpButton(isOn, Row::Hp);
}

void StatShopManager::ChangePowerButton(bool isOn) {
    SetUpButton(isOn, Row::Power);
}

void StatShopManager::ChangeAttackPetButton(bool isOn) {
    SetUpButton(isOn, Row::AttackPet);
}

void StatShopManager::ChangeRedPotionButton(bool isOn) {
    SetUpButton(isOn, Row::RedPotion);
}

void StatShopManager::ChangeMatchlessButton(bool isOn) {
    SetUpButton(isOn, Row::Matchless);
}

}  // namespace dw
