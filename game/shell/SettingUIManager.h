#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace dw {

// The widgets of the lobby's settings panel. Every field is scene data.
// Each image setter shows entry 0 of its sprite pair for true and entry 1
// for false: for the sound switches and the credit button true is on, for
// the other buttons true is held down.
class SettingUIManager : public engine::Component {
public:
    // The registered holder: the first one while none is alive.
    inline static engine::Ref<SettingUIManager> instance;

    engine::Ref<engine::GameObject> settingPanel;
    engine::Ref<engine::GameObject> creditPanel;
    engine::Ref<engine::Image> bgmMuteButtonImage;
    engine::Ref<engine::Image> esmMuteButtonImage;
    engine::Ref<engine::Image> quellanButtonImage;
    engine::Ref<engine::Image> youtubeButtonImage;
    engine::Ref<engine::Image> platformButtonImage;
    engine::Ref<engine::Image> facebookButtonImage;
    engine::Ref<engine::Image> restoreButtonImage;
    engine::Ref<engine::Image> creditButtonImage;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> bgmMuteSprites;
    std::array<std::string, 2> esmMuteSprites;
    std::array<std::string, 2> quellanSprites;
    std::array<std::string, 2> youtubeSprites;
    std::array<std::string, 2> platformSprites;
    std::array<std::string, 2> facebookSprites;
    std::array<std::string, 2> restoreSprites;
    std::array<std::string, 2> creditSprites;
    std::array<std::string, 2> quitSprites;

    void SetBgmButtonImage(bool isOn);
    void SetEsmButtonImage(bool isOn);
    void SetCreditButtonImage(bool isOn);
    void SetQuitButtonImage(bool isOn);
    void SetRestoreButtonImage(bool isOn);
    void SetYoutubeButtonImage(bool isOn);
    void SetPlatformButtonImage(bool isOn);
    void SetFacebookButtonImage(bool isOn);
    void SetQuellanButtonImage(bool isOn);
    void ShowSettingPanel(bool value);
    void ShowCreditPanel(bool value);

    // Only registers. It must come before the SettingManager, which sets
    // the switch images when it is created.
    void Awake() override;
};

}  // namespace dw
