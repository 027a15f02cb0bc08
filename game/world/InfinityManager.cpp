/*
 * Offers the endless mode in the lobby by the latest unlocked stage and keeps two saved marks:
 * whether its panel was opened and how many skills were announced. Awake loads both once the stage
 * is reached. ActivateInfinitySlot later compares the best score with the skills' depths and
 * raises the announced count. The other methods pass looks, panels and texts to the UI object and
 * play sounds. Without a UI object only the display is dropped, and the marks are still updated
 * and saved.
 */
#include "game/world/InfinityManager.h"

#include <string>
#include <string_view>

#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/progression/SavedInt.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/LocalizationString.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityManagerUI.h"
#include "game/world/InfinityPassiveSkill.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityStat.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

// The latest unlocked stage from which the endless mode is offered.
constexpr int kUnlockStage = 2;

std::string_view SlotKey() {
    return GameTag::Name(GameTag::LocalKey::InfinitySlot);
}

std::string_view FirstUnlockKey() {
    return GameTag::Name(GameTag::LocalKey::InfinityFirstUnlock);
}

InfinityManagerUI* Ui() {
    return InfinityManagerUI::instance.Get();
}

EsmPlayer* Sounds() {
    return EsmPlayer::instance.Get();
}

// Without a pedometer the best is 0, so only skills with a depth of 0 or less would count as
// owned.
int BestScore() {
    const InfinityPedometer* pedometer = InfinityPedometer::instance.Get();
    return pedometer != nullptr ? pedometer->bestScore() : 0;
}

}  // namespace

void InfinityManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    InfinityManagerUI* ui = Ui();
    if (ui != nullptr) {
        // The locked look is set first so that the early return below can leave it in place. The
        // lock image stays even past that return, until ActivateInfinitySlot lifts it.
        ui->ShowInfinityButton(false);
        ui->ShowLockImage(true);
    }
    // Returning here leaves isFirst false and currentSlotNum 0, whatever the store holds.
    if (StageManager::latestStage() < kUnlockStage) {
        return;
    }
    isFirst = !engine::PlayerPrefs::HasKey(FirstUnlockKey());
    if (ui != nullptr) {
        ui->ShowInfinityButton(true);
        ui->ShowInfinityUnlockNoticeMark(isFirst);
    }
    // The count of skills already announced: at most every skill.
    const int skillCount = static_cast<int>(InfinityStat::skills().size());
    currentSlotNum = LoadSavedInt(SlotKey(), {0, skillCount}, OutOfRange::Nearest, 0, "endless");
}

void InfinityManager::ActivateInfinitySlot() {
    InfinityManagerUI* ui = Ui();
    if (ui != nullptr && StageManager::latestStage() >= kUnlockStage) {
        ui->ShowLockImage(false);
    }
    const int best = BestScore();
    int owned = 0;
    const InfinityStat::Table& skills = InfinityStat::skills();
    for (int i = 0; i < static_cast<int>(skills.size()); ++i) {
        const int depth = skills[static_cast<std::size_t>(i)]->unlockLevel();
        const bool isOwned = best >= depth;
        owned += isOwned ? 1 : 0;
        if (ui != nullptr) {
            ui->SetLevelText(i, depth);
            ui->ShowLevelTexts(i, !isOwned);
            ui->ShowLevelImage(i, isOwned);
        }
    }
    // An unchanged or lower count ends here, so the announced number never falls and the pop-up
    // does not come back for the same skills.
    if (currentSlotNum >= owned) {
        return;
    }
    if (ui != nullptr) {
        // With 2 announced and 4 owned, slots 2 and 3 get a mark and 4 is stored. The owned count
        // serves as an end index, so the marks match the new skills only while depths rise with
        // the slot index.
        for (int i = currentSlotNum; i < owned; ++i) {
            ui->ShowInfinityNewItemNoticeMark(i, true);
        }
    }
    currentSlotNum = owned;
    // Stored before the pop-up is shown and even without a UI object, so the next call finds
    // nothing new.
    engine::PlayerPrefs::SetInt(SlotKey(), currentSlotNum);
    if (ui != nullptr) {
        ui->ShowNewInfinityItemPanel(true);
    }
}

void InfinityManager::OpenInfinityPanel() {
    InfinityManagerUI* ui = Ui();
    if (isFirst) {
        // Clearing the flag keeps later openings from writing the key again.
        isFirst = false;
        // Only the key's presence counts; the value is never read.
        engine::PlayerPrefs::SetBool(FirstUnlockKey(), false);
        if (ui != nullptr) {
            ui->ShowInfinityUnlockNoticeMark(false);
        }
    }
    if (ui != nullptr) {
        ui->ShowInfinitySelectionPanel(true);
        ui->SetBestScoreText(0, BestScore());
    }
    if (EsmPlayer* sounds = Sounds()) {
        sounds->DoPopUpSound();
    }
}

void InfinityManager::CloseInfinityPanel() {
    if (PopUpPanelEffect* effect = popUpPanelEffect.Get()) {
        effect->DoCloseAnim();
    }
    if (EsmPlayer* sounds = Sounds()) {
        sounds->DoPopUpXSound();
    }
}

void InfinityManager::ChangeInfinityStartButton(bool value) {
    if (InfinityManagerUI* ui = Ui()) {
        ui->SetStartButton(value);
    }
}

void InfinityManager::ChangeInfinityQuitButton(bool value) {
    if (InfinityManagerUI* ui = Ui()) {
        ui->SetQuitButton(value);
    }
}

void InfinityManager::ChangeInfinityGetItemButton(bool value) {
    if (InfinityManagerUI* ui = Ui()) {
        ui->SetInfinityItemGetButton(value);
    }
}

// Nothing is saved here, since the announced count was stored before the pop-up appeared.
void InfinityManager::GetInfinityItem() {
    if (PopUpPanelEffect* effect = newItemPopUpPanelEffect.Get()) {
        effect->DoCloseAnim();
    }
}

void InfinityManager::ShowInfo(int idx) {
    InfinityManagerUI* ui = Ui();
    if (ui == nullptr) {
        return;
    }
    ui->SetPassiveInfoPanel(idx);
    ui->ShowPassiveInfoPanel(true);
    const LocalizationString* texts = LocalizationString::instance.Get();
    // Without the text table the bubble still opens, with an empty description instead of the text
    // of the slot shown before.
    ui->SetPassiveInfoText(texts != nullptr ? texts->GetInfinityPassiveText(idx) : std::string());
}

void InfinityManager::DontShowInfo() {
    if (InfinityManagerUI* ui = Ui()) {
        ui->ShowPassiveInfoPanel(false);
    }
}

void InfinityManager::ShowInfinityOpenInfo() {
    if (InfinityManagerUI* ui = Ui()) {
        ui->ShowInfinityOpenInfoPanel(true);
    }
}

void InfinityManager::DontShowInfinityOpenInfo() {
    if (InfinityManagerUI* ui = Ui()) {
        ui->ShowInfinityOpenInfoPanel(false);
    }
}

}  // namespace dw
