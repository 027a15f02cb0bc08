#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw {

// The lobby's settings: music and effect-sound switches (the same saved
// "IsBgmOn" and "IsEsmOn" as the game scenes' options, applied by
// activating or deactivating the two players' objects), the credit panel,
// the restore-purchases button and the four outside links. Every entry
// point is bound to the panel's buttons; no code calls them.
class SettingManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<SettingManager> instance;

    bool isBgmOn = true;
    bool isEsmOn = true;
    bool isCreditOn = false;
    // Scene data: the panel's pop-up animation, the music object and the
    // effect-sound player's object.
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;
    engine::Ref<engine::GameObject> bgmPlayer;
    engine::Ref<engine::GameObject> esmPlayer;

    void OpenSettingPanel();
    void CloseSettingPanel();
    void OnClickCreditPanel();
    void OnClickRestoreButton();
    void OnClickYoutubeButton();
    void OnClickPlatformButton();
    void OnClickFacebookButton();
    void OnClickQuellanButton();
    void OnClickBgmMuteButton();
    void OnClickEsmMuteButton();
    // The held-down looks of the other buttons.
    void ChangeQuitButton(bool isOn);
    void ChangeRestoreButton(bool isOn);
    void ChangeYoutubeButton(bool isOn);
    void ChangePlatformButton(bool isOn);
    void ChangeFacebookButton(bool isOn);
    void ChangeQuellanButton(bool isOn);

    // Registers when none is, reads the saved switches, shows them and
    // applies them to the two players.
    void Awake() override;
};

}  // namespace dw
