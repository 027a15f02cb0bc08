/*
 * Turns presses on the settings panel into saved switches, sounds and outside calls. The state
 * lives here and the looks in SettingUIManager, which is looked up for each use, so a missing
 * holder costs only the visuals. Awake reads the saved switches; each mute press then flips its
 * flag, saves it, updates the image and switches the player's object, which keeps the four in
 * step.
 */
#include "game/shell/SettingManager.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/services/WebLinkManager.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/OptionManager.h"
#include "game/shell/SettingUIManager.h"
#include "game/shop/IapManager.h"
#include "game/shop/RestoreNotice.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "settings";

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

SettingUIManager* Ui() {
    return SettingUIManager::instance.Get();
}

void Click() {
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->buttonClick();
    }
}

// A click, then the link through the registered link service.
void OpenLink(void (WebLinkManager::*go)()) {
    // The click comes first, so it is requested even when no link service is registered.
    Click();
    if (WebLinkManager* links = WebLinkManager::instance.Get()) {
        (links->*go)();
    } else {
        engine::Log::Warning(kChannel, "no link service; the link is not opened");
    }
}

}  // namespace

void SettingManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // A key that was never saved leaves the field's default of true, so a first launch starts with
    // both switches on.
    if (engine::PlayerPrefs::HasKey(OptionManager::kBgmKey)) {
        isBgmOn = engine::PlayerPrefs::GetBool(OptionManager::kBgmKey);
    }
    if (engine::PlayerPrefs::HasKey(OptionManager::kEsmKey)) {
        isEsmOn = engine::PlayerPrefs::GetBool(OptionManager::kEsmKey);
    }
    // The holder must have registered by now: with none, the images keep the scene's look, though
    // the two objects below are still switched.
    if (SettingUIManager* ui = Ui()) {
        ui->SetBgmButtonImage(isBgmOn);
        ui->SetEsmButtonImage(isEsmOn);
    }
    SetActive(esmPlayer, isEsmOn);
    SetActive(bgmPlayer, isBgmOn);
}

void SettingManager::OpenSettingPanel() {
    if (SettingUIManager* ui = Ui()) {
        ui->ShowSettingPanel(true);
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
}

void SettingManager::CloseSettingPanel() {
    // This starts the closing animation; unlike opening, closing makes no ShowSettingPanel call.
    if (PopUpPanelEffect* popUp = popUpPanelEffect.Get()) {
        popUp->DoCloseAnim();
    }
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->DoPopUpXSound();
    }
    // Every close resets the credit state, so the next credit press shows that panel instead of
    // hiding it.
    isCreditOn = false;
    if (SettingUIManager* ui = Ui()) {
        ui->SetCreditButtonImage(false);
        ui->ShowCreditPanel(false);
    }
}

void SettingManager::OnClickCreditPanel() {
    // The flag flips first, so the image and the panel both take the new state.
    isCreditOn = !isCreditOn;
    if (SettingUIManager* ui = Ui()) {
        ui->SetCreditButtonImage(isCreditOn);
        ui->ShowCreditPanel(isCreditOn);
    }
    Click();
}

void SettingManager::OnClickRestoreButton() {
    Click();
    if (IapManager* iap = IapManager::instance.Get()) {
        iap->RestorePurchases();
    } else {
        engine::Log::Warning(kChannel, "no store purchase service; nothing is restored");
        // No service runs a restore here, so the outcome is given directly as NotReady.
        RestoreNotice::Tell(RestoreNotice::Outcome::NotReady);
    }
}

void SettingManager::OnClickYoutubeButton() {
    OpenLink(&WebLinkManager::GoToYoutubeLink);
}

void SettingManager::OnClickPlatformButton() {
    OpenLink(&WebLinkManager::GoToLikeUs);
}

void SettingManager::OnClickFacebookButton() {
    OpenLink(&WebLinkManager::GoToFacebookLink);
}

void SettingManager::OnClickQuellanButton() {
    OpenLink(&WebLinkManager::GoToQuellanLink);
}

void SettingManager::OnClickBgmMuteButton() {
    // From on, a press saves false and deactivates the music object; the next press brings both
    // back.
    isBgmOn = !isBgmOn;
    Click();
    engine::PlayerPrefs::SetBool(OptionManager::kBgmKey, isBgmOn);
    if (SettingUIManager* ui = Ui()) {
        ui->SetBgmButtonImage(isBgmOn);
    }
    SetActive(bgmPlayer, isBgmOn);
}

void SettingManager::OnClickEsmMuteButton() {
    isEsmOn = !isEsmOn;
    // The click comes before the player's object changes, so switching
    // effects off is heard and switching them on is not.
    Click();
    engine::PlayerPrefs::SetBool(OptionManager::kEsmKey, isEsmOn);
    if (SettingUIManager* ui = Ui()) {
        ui->SetEsmButtonImage(isEsmOn);
    }
    SetActive(esmPlayer, isEsmOn);
}

// Changes a look only: none of the six methods from here on touches a flag or saves anything.
void SettingManager::ChangeQuitButton(bool isOn) {
    if (SettingUIManager* ui = Ui()) {
        ui->SetQuitButtonImage(isOn);
    }
}

void SettingManager::ChangeRestoreButton(bool isOn) {
    if (SettingUIManager* ui = Ui()) {
        ui->SetRestoreButtonImage(isOn);
    }
}

void SettingManager::ChangeYoutubeButton(bool isOn) {
    if (SettingUIManager* ui = Ui()) {
        ui->SetYoutubeButtonImage(isOn);
    }
}

void SettingManager::ChangePlatformButton(bool isOn) {
    if (SettingUIManager* ui = Ui()) {
        ui->SetPlatformButtonImage(isOn);
    }
}

void SettingManager::ChangeFacebookButton(bool isOn) {
    if (SettingUIManager* ui = Ui()) {
        ui->SetFacebookButtonImage(isOn);
    }
}

void SettingManager::ChangeQuellanButton(bool isOn) {
    if (SettingUIManager* ui = Ui()) {
        ui->SetQuellanButtonImage(isOn);
    }
}

}  // namespace dw
