/*
 * Drives the stage panel from one number, currentStage: opening, next and previous change it,
 * SetMapData redraws the panel from it, and play hands it to StageManager before the fade.
 * StageManager's latestStage is the border between open and locked stages, so a later stage can be
 * viewed but not started. The UI manager, sounds and fade are looked up at each use and skipped
 * when absent, while play does nothing without a StageManager.
 */
#include "game/world/MapSelectionManager.h"

#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/services/Appsflyer.h"
#include "game/services/GAManager.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/FadeCanvas.h"
#include "game/world/GameTag.h"
#include "game/world/MapData.h"
#include "game/world/MapSelectionUIManager.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

std::string_view FraudKey() {
    return GameTag::Name(GameTag::LocalKey::FraudCheck);
}

EsmPlayer* Sounds() {
    return EsmPlayer::instance.Get();
}

// Without a stage manager the count is 0, so the last index is -1 and OnClickNextButton stops at
// once.
int StageCount() {
    const StageManager* stages = StageManager::instance.Get();
    return stages != nullptr ? stages->GetStageCount() : 0;
}

void FadeTo(FadeCanvas::Type type) {
    if (FadeCanvas* fade = FadeCanvas::instance.Get()) {
        fade->FadeIn(type);
    }
}

}  // namespace

void MapSelectionManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    isFraudChecked = engine::PlayerPrefs::GetBool(FraudKey(), false);
}

void MapSelectionManager::OpenMapSelectionPanel() {
    MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get();
    if (ui != nullptr) {
        ui->ShowMapSelectionPanel(true);
    }
    currentStage = StageManager::latestStage();
    // A latestStage at or past the count is pulled back to the last map: with 6 stages, 6 becomes
    // 5.
    if (currentStage >= StageCount()) {
        currentStage = StageCount() - 1;
    }
    SetMapData();
    if (ui != nullptr) {
        // The stage just chosen is never above latestStage, so this clears a lock left from
        // earlier browsing.
        ui->SetLockMode(false);
    }
    if (EsmPlayer* sounds = Sounds()) {
        sounds->DoPopUpSound();
    }
}

void MapSelectionManager::SetMapData() {
    MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get();
    if (ui == nullptr) {
        return;
    }
    ui->SetMapName(currentStage);
    const int latest = StageManager::latestStage();
    // SetStonePlateImage lights the icons whose index is below this number, so the large negative
    // value lights none and the large positive one lights all. Just the stage equal to latestStage
    // uses the real plate count.
    int lit = -99999;
    if (currentStage < latest) {
        lit = 999999;
    } else if (currentStage == latest) {
        lit = StageManager::currentStonePlateCount();
    }
    ui->SetStonePlateImage(currentStage, lit);
    // The tutorial map is shown only when it is the one to play: browsing
    // stops at stage 1.
    const int last = StageCount() - 1;
    if (currentStage == 0) {
        ui->ShowNextButton(false);
        ui->ShowPreButton(false);
    } else if (currentStage == 1) {
        ui->ShowNextButton(true);
        ui->ShowPreButton(false);
    } else if (currentStage == last) {
        ui->ShowNextButton(false);
        ui->ShowPreButton(true);
    } else {
        ui->ShowNextButton(true);
        ui->ShowPreButton(true);
    }
}

void MapSelectionManager::OnClickNextButton() {
    if (EsmPlayer* sounds = Sounds()) {
        sounds->buttonClick();
    }
    // The limit is the stage count, not latestStage, so locked stages can be looked at: with
    // latestStage 2, a step to 3 shows the lock.
    if (currentStage >= StageCount() - 1) {
        return;
    }
    ++currentStage;
    SetMapData();
    if (MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get()) {
        ui->SetLockMode(currentStage > StageManager::latestStage());
    }
}

void MapSelectionManager::OnClickPreButton() {
    if (EsmPlayer* sounds = Sounds()) {
        sounds->buttonClick();
    }
    // From stage 2 this goes to 1; from 1 or 0 it returns after the click sound without a redraw.
    if (currentStage <= 1) {
        return;
    }
    --currentStage;
    SetMapData();
    if (MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get()) {
        ui->SetLockMode(currentStage > StageManager::latestStage());
    }
}

void MapSelectionManager::OnClickPlayButton() {
    StageManager* stages = StageManager::instance.Get();
    if (stages == nullptr) {
        return;
    }
    // A locked stage must return here, before the try count, the current stage or the panel is
    // touched.
    if (currentStage > StageManager::latestStage()) {
        if (EsmPlayer* sounds = Sounds()) {
            sounds->LockedButtonClick();
        }
        return;
    }
    // Only starts of the newest stage count as tries; replays of cleared
    // stages change nothing.
    if (currentStage == StageManager::latestStage()) {
        stages->PlusTryCount();
        if (GAManager* analytics = GAManager::Instance()) {
            analytics->SendMessage_Stage_PyramidTry(currentStage, stages->tryCount());
        }
        // This sits inside the newest-stage check, so a replay of stage 1 after stage 2 has opened
        // does not report. The flag is saved at once to keep the report from repeating on the next
        // run.
        if (currentStage == 1 && !isFraudChecked) {
            isFraudChecked = true;
            engine::PlayerPrefs::SetBool(FraudKey(), true);
            if (Appsflyer* attribution = Appsflyer::instance.Get()) {
                attribution->SendMessage_AppsFlyer("Fraud", "StageStart");
            }
        }
    }
    // The stage is set before the two calls below and before the fade, because the spawner later
    // reads currentStage to choose the saved cells it loads.
    StageManager::SetCurrentStage(currentStage);
    stages->LoadMapPaperBools();
    stages->SetDifficultyLine();
    if (MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get()) {
        ui->ShowMapSelectionPanel(false);
    }
    FadeTo(FadeCanvas::Type::FromLobyToGame);
    if (EsmPlayer* sounds = Sounds()) {
        sounds->buttonClick();
    }
}

// Unlike play, this sets no stage and counts no try; it differs by the fade type it passes.
void MapSelectionManager::EnterTheInfinityMode() {
    FadeTo(FadeCanvas::Type::FromLobyToInfinityGame);
    if (EsmPlayer* sounds = Sounds()) {
        sounds->buttonClick();
    }
}

// Closing goes through the effect's animation here, while play hides the panel directly with
// ShowMapSelectionPanel(false).
void MapSelectionManager::CloseMapSelectionPanel() {
    if (PopUpPanelEffect* effect = popUpPanelEffect.Get()) {
        effect->DoCloseAnim();
    }
    if (EsmPlayer* sounds = Sounds()) {
        sounds->DoPopUpXSound();
    }
}

// This and the three methods below change only a sprite; whether the button can be clicked stays
// as it was.
void MapSelectionManager::ChangeQuitButton(bool isOn) {
    if (MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get()) {
        ui->SetQuitButtonImage(isOn);
    }
}

void MapSelectionManager::ChangePlayButton(bool isOn) {
    if (MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get()) {
        ui->SetStartButtonImage(isOn);
    }
}

void MapSelectionManager::ChangeNextButton(bool isOn) {
    if (MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get()) {
        ui->SetNextButtonImage(isOn);
    }
}

void MapSelectionManager::ChangePreButton(bool isOn) {
    if (MapSelectionUIManager* ui = MapSelectionUIManager::instance.Get()) {
        ui->SetPreButtonImage(isOn);
    }
}

}  // namespace dw
