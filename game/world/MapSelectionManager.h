#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/shell/PopUpPanelEffect.h"

namespace dw {

// The state and the button entry points of the lobby's stage-selection
// panel: browsing the staged maps, starting the one shown, and the way into
// the endless mode. Every entry point is bound in the lobby scene; no code
// calls them.
class MapSelectionManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<MapSelectionManager> instance;

    // The stage shown on the panel, 0 (tutorial) to 5.
    int currentStage = 0;
    // The first start of stage 1 has been reported to attribution on this
    // install (saved as "FraudCheck").
    bool isFraudChecked = false;
    // The panel's open and close animation (scene data).
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;

    void OpenMapSelectionPanel();
    void CloseMapSelectionPanel();
    void OnClickPlayButton();
    void OnClickNextButton();
    void OnClickPreButton();
    void EnterTheInfinityMode();
    // The buttons' on and off looks (see MapSelectionUIManager).
    void ChangeQuitButton(bool isOn);
    void ChangePlayButton(bool isOn);
    void ChangeNextButton(bool isOn);
    void ChangePreButton(bool isOn);

    // Shows currentStage: its name, its plates and the arrows that lead on.
    void SetMapData();

    void Awake() override;
};

}  // namespace dw
