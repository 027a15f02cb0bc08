/*
 * Keeps the music and effect-sound switches and the pause that goes with the options panel. Awake
 * loads the saved switches and passes them to the buttons and the player objects; each mute click
 * then flips the switch, updates its button and player, and saves it. Opening the panel sets the
 * time scale to 0 and closing sets it back to 1, so the two have to be paired.
 */
#include "game/shell/OptionManager.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/OptionUIManager.h"
#include "game/shell/RunIsOver.h"
#include "game/world/InfinityResultManager.h"
#include "game/world/ResultManager.h"
#include "game/world/StageManager.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "options";

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

// The staged run's end; the endless mode has its own result panel.
void OpenStagedResult() {
    if (ResultManager* result = ResultManager::instance.Get()) {
        result->OpenResultPanel(false);
    } else {
        engine::Log::Error(kChannel, "no result panel: the home button ends nothing");
    }
}

}  // namespace

void OptionManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // Without a saved value the member's default stays, which is on.
    if (engine::PlayerPrefs::HasKey(kBgmKey)) {
        isBgmOn = engine::PlayerPrefs::GetBool(kBgmKey);
    }
    if (engine::PlayerPrefs::HasKey(kEsmKey)) {
        isEsmOn = engine::PlayerPrefs::GetBool(kEsmKey);
    }
    if (OptionUIManager* ui = OptionUIManager::instance.Get()) {
        ui->SetBgmButtonImage(isBgmOn);
        ui->SetEsmButtonImage(isEsmOn);
    }
    SetActive(esmPlayer, isEsmOn);
    SetActive(bgmPlayer, isBgmOn);
}

void OptionManager::OpenOptionPanel() {
    // Once the run is over the panel stays shut, so the time scale is left alone.
    if (RunIsOver()) {
        return;
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
    if (OptionUIManager* ui = OptionUIManager::instance.Get()) {
        ui->ShowOptionPanel(true);
    }
    engine::Time::SetTimeScale(0);
}

void OptionManager::CloseOptionPanel() {
    if (PopUpPanelEffect* popUp = popUpPanelEffect.Get()) {
        popUp->DoCloseAnim();
    }
    // Time resumes at once, while the closing animation is still playing.
    engine::Time::SetTimeScale(1);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoPopUpXSound();
    }
}

void OptionManager::OnClickHomeButton() {
    // Closing comes first so that the time scale is back at 1 before a result panel opens.
    CloseOptionPanel();
    if (StageManager::isInfinityMode) {
        if (InfinityResultManager* result = InfinityResultManager::instance.Get()) {
            result->OpenResultPanel();
            return;
        }
        engine::Log::Warning(kChannel, "no endless result panel in the scene");
        // Endless mode ends here even without its panel; the staged result is not used in its
        // place.
        return;
    }
    OpenStagedResult();
}

void OptionManager::ClickWhilePaused() {
    engine::Time::SetTimeScale(1);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->buttonClick();
    }
    // The time scale is left at 0 whatever it was before, so this may only be called while the
    // panel is open.
    engine::Time::SetTimeScale(0);
}

void OptionManager::OnClickBgmMuteButton() {
    isBgmOn = !isBgmOn;
    if (OptionUIManager* ui = OptionUIManager::instance.Get()) {
        ui->SetBgmButtonImage(isBgmOn);
    }
    SetActive(bgmPlayer, isBgmOn);
    engine::PlayerPrefs::SetBool(kBgmKey, isBgmOn);
    // Comes last because it ends by pausing the game again.
    ClickWhilePaused();
}

void OptionManager::OnClickEsmMuteButton() {
    isEsmOn = !isEsmOn;
    if (OptionUIManager* ui = OptionUIManager::instance.Get()) {
        ui->SetEsmButtonImage(isEsmOn);
    }
    // The player changes first, so switching effects on is heard and
    // switching them off is not.
    SetActive(esmPlayer, isEsmOn);
    engine::PlayerPrefs::SetBool(kEsmKey, isEsmOn);
    ClickWhilePaused();
}

void OptionManager::ChangeQuitButton(bool isOn) {
    if (OptionUIManager* ui = OptionUIManager::instance.Get()) {
        ui->SetCloseOptionButtonImage(isOn);
    }
}

void OptionManager::ChangeHomeButton(bool isOn) {
    if (OptionUIManager* ui = OptionUIManager::instance.Get()) {
        ui->SetHomeButtonImage(isOn);
    }
}

}  // namespace dw
