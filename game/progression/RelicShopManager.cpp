/*
 * Runs the relic shop between the relic table in RelicStat, which holds levels and box count, and
 * the widgets of RelicShopUIManager. Awake shows what owned relics and waiting boxes call for, and
 * Start loads the draw count. DoGetCha is the one path here that changes progress: it picks a
 * relic, raises it, takes a box, counts the draw and then starts the animation. Most methods carry
 * on or return quietly when the widgets are absent.
 */
#include "game/progression/RelicShopManager.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/progression/RelicShopUIManager.h"
#include "game/progression/RelicStat.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"
#include "game/services/GAManager.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/shell/TutorialManager.h"
#include "game/world/GameTag.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "relic";

std::string_view GotchaCountKey() {
    return GameTag::Name(GameTag::LocalKey::RelicGotchaCount);
}

EsmPlayer* Sounds() {
    return EsmPlayer::instance.Get();
}

// The bounds check for an index that comes from outside; callers must handle null.
Relic* RelicAt(int idx) {
    RelicStat::Table& table = RelicStat::relics();
    if (idx < 0 || idx >= static_cast<int>(table.size())) {
        engine::Log::Error(kChannel, "no relic " + std::to_string(idx));
        return nullptr;
    }
    return table[static_cast<std::size_t>(idx)].get();
}

}  // namespace

void RelicShopManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // Boxes left from before are announced as soon as the scene starts.
    if (RelicStat::relicBoxCount > 0) {
        if (RelicShopUIManager* ui = RelicShopUIManager::instance.Get()) {
            ui->ShowNoticeImage(true);
        }
    }
    ActivateHealPet();
    ActivateTimeRewardTimer();
}

void RelicShopManager::Start() {
    // A damaged count (no int, or below zero) starts again from the nearest
    // count there can be; the draws go on from there.
    gotchaTryCount =
        LoadSavedInt(GotchaCountKey(), SavedRange::AtLeast(0), OutOfRange::Nearest, 0, kChannel);
}

// Reads isHas, so the relic must be loaded by then. It only ever shows the pet: a relic not owned
// leaves the widget as it is.
void RelicShopManager::ActivateHealPet() {
    RelicShopUIManager* ui = RelicShopUIManager::instance.Get();
    if (ui && RelicStat::Get(GameTag::RelicType::HealPet).isHas) {
        ui->ShowHealPet(true);
    }
}

void RelicShopManager::ActivateTimeRewardTimer() {
    RelicShopUIManager* ui = RelicShopUIManager::instance.Get();
    if (ui && RelicStat::Get(GameTag::RelicType::TimeReward).isHas) {
        ui->ShowTimeReward(true);
    }
}

void RelicShopManager::OpenRelicShopPanel() {
    RelicShopUIManager* ui = RelicShopUIManager::instance.Get();
    if (ui == nullptr) {
        engine::Log::Error(kChannel, "relic shop opened without its widgets");
        return;
    }
    ui->ShowRelicShopPanel(true);
    ui->SetRelicBoxCountText(RelicStat::relicBoxCount);
    const int count = static_cast<int>(RelicStat::relics().size());
    // The level labels are brought up to date at every opening. For a relic not owned only the
    // label is hidden; its picture is not touched.
    for (int i = 0; i < count; ++i) {
        if (RelicStat::relics()[static_cast<std::size_t>(i)]->isHas) {
            ui->ShowRelicCurrentLvText(i, true);
            RefreshRelicLevel(i);
            ui->ActivateRelicImage(i);
        } else {
            ui->ShowRelicCurrentLvText(i, false);
        }
    }
    if (EsmPlayer* sounds = Sounds()) {
        sounds->DoPopUpSound();
    }
}

void RelicShopManager::CloseRelicShopPanel() {
    if (PopUpPanelEffect* effect = popUpPanelEffect.Get()) {
        effect->DoCloseAnim();
    }
    if (EsmPlayer* sounds = Sounds()) {
        sounds->DoPopUpXSound();
    }
}

void RelicShopManager::RefreshRelicLevel(int i) {
    RelicShopUIManager* ui = RelicShopUIManager::instance.Get();
    const Relic* relic = RelicAt(i);
    if (ui == nullptr || relic == nullptr) {
        return;
    }
    // With a cap of 10, level 9 prints "9" and level 10 prints "Max"; a relic without a cap always
    // prints its number.
    const bool atCap = relic->maxLevel != -1 && relic->currentLevel >= relic->maxLevel;
    ui->SetRelicCurrentLvText(i, atCap ? "Max" : std::to_string(relic->currentLevel));
}

// Walks the running sum of the weights until it reaches r. With weights 20 and 30 first, r = 35
// passes 20 and stops at 50, giving index 1; r = 20 exactly still gives index 0. The table must
// not be empty.
int RelicShopManager::PickRelic(float r) {
    const RelicStat::Table& table = RelicStat::relics();
    const int last = static_cast<int>(table.size()) - 1;
    int i = 0;
    float sum = table[0]->getchaRatio;
    // Stopping at the last relic keeps the index in range if float rounding leaves the total
    // slightly below r.
    while (r > sum && i != last) {
        ++i;
        sum += table[static_cast<std::size_t>(i)]->getchaRatio;
    }
    return i;
}

// The order matters: the box is taken only after the upgrade succeeded, and the animation starts
// only after the result's data is in place.
void RelicShopManager::DoGetCha() {
    if (EsmPlayer* sounds = Sounds()) {
        sounds->buttonClick();
    }
    // Without a box the button still clicks but does nothing more.
    if (RelicStat::relicBoxCount < 1) {
        return;
    }
    RelicStat* holder = RelicStat::instance.Get();
    if (holder == nullptr) {
        engine::Log::Error(kChannel, "relic box opened without the relic table");
        return;
    }
    // A fair draw over 0 to 100 fits because the nine weights add up to 100, so each weight is a
    // chance in percent.
    int index = PickRelic(engine::Random::Range(0.0f, 100.0f));
    if (TutorialManager::isOn) {
        // The tutorial's box always gives the sight relic.
        index = static_cast<int>(GameTag::RelicType::LargeSight);
    }
    if (!holder->Upgrade(index)) {
        // At its cap: the box stays and nothing is recorded or shown.
        return;
    }
    RelicShopUIManager* ui = RelicShopUIManager::instance.Get();
    const Relic& relic = *RelicStat::relics()[static_cast<std::size_t>(index)];
    if (ui) {
        ui->ShowRelicCurrentLvText(index, true);
    }
    // Must follow the upgrade, as it prints the level from the table.
    RefreshRelicLevel(index);
    // Taken before the count is shown and tested below, so the text and the notice reflect the box
    // just used.
    holder->MinusRelicBoxCount();
    if (ui) {
        ui->SetRelicBoxCountText(RelicStat::relicBoxCount);
        ui->ActivateRelicImage(index);
        ui->SetGotchaResultRelicData(index, relic.name);
        if (RelicStat::relicBoxCount <= 0) {
            ui->ShowNoticeImage(false);
        }
    }
    // Held at the int limit rather than wrapping to a negative number. The same new value goes to
    // the analytics and to the save, so the first draw is reported as 1.
    gotchaTryCount = SaturatingAdd(gotchaTryCount, 1);
    if (GAManager* analytics = GAManager::Instance()) {
        analytics->SendMessage_Relic_Gacha(gotchaTryCount);
    }
    engine::PlayerPrefs::SetInt(GotchaCountKey(), gotchaTryCount);
    if (ui) {
        // Comes last, since the result it leads to shows the name and picture set above.
        ui->ShowGotchaEffect();
    }
}

void RelicShopManager::OpenRelicDataPanel(int idx) {
    RelicShopUIManager* ui = RelicShopUIManager::instance.Get();
    const Relic* relic = RelicAt(idx);
    if (ui == nullptr || relic == nullptr) {
        return;
    }
    ui->ShowRelicDataPanel(true, idx);
    ui->SetRelicNameText(relic->name);
    // InfoText fills in the current bonus, or the one-level preview for a relic not yet owned.
    ui->SetDescriptionText(relic->InfoText());
}

// The index has no meaning when hiding, so 0 is passed.
void RelicShopManager::CloseRelicDataPanel() {
    if (RelicShopUIManager* ui = RelicShopUIManager::instance.Get()) {
        ui->ShowRelicDataPanel(false, 0);
    }
}

// Changes the button's picture only; closing the panel is left to CloseRelicShopPanel.
void RelicShopManager::ChangeQuitButton(bool isOn) {
    if (RelicShopUIManager* ui = RelicShopUIManager::instance.Get()) {
        ui->SetQuitButtonImage(isOn);
    }
}

// Likewise only the picture: whether a draw is possible is decided in DoGetCha.
void RelicShopManager::ChangeGotchaButton(bool isOn) {
    if (RelicShopUIManager* ui = RelicShopUIManager::instance.Get()) {
        ui->SetUpgradeButtonImage(isOn);
    }
}

}  // namespace dw
