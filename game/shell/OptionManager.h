#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw {

// The game scenes' options: the panel pauses the game while it is open,
// switches music and effect sounds (saved, and applied by activating or
// deactivating the two players' objects) and ends the run through the home
// button, which opens the result panel of the current mode. Every entry
// point is bound to the panel's buttons; no code calls them.
class OptionManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<OptionManager> instance;

    static constexpr std::string_view kBgmKey = "IsBgmOn";
    static constexpr std::string_view kEsmKey = "IsEsmOn";

    // The switches as shown; on unless saved off.
    bool isBgmOn = true;
    bool isEsmOn = true;
    // Scene data: the panel's pop-up animation, the music object and the
    // effect-sound player's object.
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;
    engine::Ref<engine::GameObject> bgmPlayer;
    engine::Ref<engine::GameObject> esmPlayer;

    void OpenOptionPanel();
    void CloseOptionPanel();
    void OnClickHomeButton();
    void OnClickBgmMuteButton();
    void OnClickEsmMuteButton();
    // The close and home buttons' held-down looks.
    void ChangeQuitButton(bool isOn);
    void ChangeHomeButton(bool isOn);

    // Registers when none is, reads the saved switches, shows them and
    // applies them to the two players.
    void Awake() override;

private:
    // The switch's click is heard at normal speed even though the panel
    // keeps the game paused.
    static void ClickWhilePaused();
};

}  // namespace dw
