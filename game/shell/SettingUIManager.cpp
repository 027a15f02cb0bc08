/*
 * Applies looks and visibility to the settings widgets and keeps no on/off state of its own. The
 * image setters go through ShowSpritePair with their own image and sprite pair, and the two panel
 * methods through SetShown, so a widget that is gone is skipped. SettingManager reaches this
 * object through the instance claimed in Awake and passes in the state to show.
 */
#include "game/shell/SettingUIManager.h"

#include "engine/Singleton.h"
#include "game/shell/SpritePairLook.h"

namespace dw {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

}  // namespace

void SettingUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void SettingUIManager::SetBgmButtonImage(bool isOn) {
    // With isOn false this picks bgmMuteSprites[1], the off look.
    ShowSpritePair(bgmMuteButtonImage, bgmMuteSprites, isOn);
}

void SettingUIManager::SetEsmButtonImage(bool isOn) {
    ShowSpritePair(esmMuteButtonImage, esmMuteSprites, isOn);
}

void SettingUIManager::SetCreditButtonImage(bool isOn) {
    ShowSpritePair(creditButtonImage, creditSprites, isOn);
}

void SettingUIManager::SetQuitButtonImage(bool isOn) {
    ShowSpritePair(quitButtonImage, quitSprites, isOn);
}

void SettingUIManager::SetRestoreButtonImage(bool isOn) {
    ShowSpritePair(restoreButtonImage, restoreSprites, isOn);
}

void SettingUIManager::SetYoutubeButtonImage(bool isOn) {
    ShowSpritePair(youtubeButtonImage, youtubeSprites, isOn);
}

void SettingUIManager::SetPlatformButtonImage(bool isOn) {
    ShowSpritePair(platformButtonImage, platformSprites, isOn);
}

void SettingUIManager::SetFacebookButtonImage(bool isOn) {
    ShowSpritePair(facebookButtonImage, facebookSprites, isOn);
}

void SettingUIManager::SetQuellanButtonImage(bool isOn) {
    ShowSpritePair(quellanButtonImage, quellanSprites, isOn);
}

void SettingUIManager::ShowSettingPanel(bool value) {
    SetShown(settingPanel, value);
}

void SettingUIManager::ShowCreditPanel(bool value) {
    SetShown(creditPanel, value);
}

}  // namespace dw
