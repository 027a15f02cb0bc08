#pragma once

#include "engine/Button.h"
#include "engine/Ref.h"
#include "game/shell/TutorialAction.h"

namespace dw {

// The lobby tutorial's step on the stage-selection panel: only the play
// button stays usable. The three buttons stay locked until the lobby is
// loaded again.
class MapSelectionAction : public TutorialAction {
public:
    // Scene data: the panel's close, next and previous buttons.
    engine::Ref<engine::Button> mapSelectionPanelQuitButton;
    engine::Ref<engine::Button> mapSelectionPanelNextButton;
    engine::Ref<engine::Button> mapSelectionPanelPreButton;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

}  // namespace dw
