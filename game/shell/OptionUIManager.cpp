/*
 * Shows and hides the options panel and swaps its button pictures. The four image setters share
 * SetLook, and widgets that are not set are skipped, so a scene may leave some out.
 */
#include "game/shell/OptionUIManager.h"

#include "engine/Singleton.h"

namespace dw {

void OptionUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // The panel starts hidden until OptionManager opens it.
    ShowOptionPanel(false);
}

void OptionUIManager::SetLook(const engine::Ref<engine::Image>& image,
                              const std::array<std::string, 2>& sprites, bool isOn) {
    if (engine::Image* picture = image.Get()) {
        // The pair is stored with the true look first, so true picks entry 0 and false entry 1.
        picture->SetSprite(sprites[isOn ? 0 : 1]);
    }
}

void OptionUIManager::SetCloseOptionButtonImage(bool isOn) {
    SetLook(closeButtonImage, closeButtonSprites, isOn);
}

void OptionUIManager::SetHomeButtonImage(bool isOn) {
    SetLook(homeButtonImage, homeButtonSprites, isOn);
}

void OptionUIManager::SetBgmButtonImage(bool isOn) {
    SetLook(bgmButtonImage, bgmButtonSprites, isOn);
}

void OptionUIManager::SetEsmButtonImage(bool isOn) {
    SetLook(esmButtonImage, esmButtonSprites, isOn);
}

void OptionUIManager::ShowOptionPanel(bool value) {
    if (engine::GameObject* panel = optionPanel.Get()) {
        panel->SetActive(value);
    }
}

}  // namespace dw
