#pragma once

#include "engine/Component.h"

namespace dw {

// The way into and out of the engine's demonstration scene: key D (or the
// lobby's Demo button) loads it, and its Lobby button fades back. The game's
// own scenes are entered only through their panels, so their rules (stage
// selection, the endless lock, the result at the end of a run) hold.
class DebugSceneSwitcher : public engine::Component {
public:
    void GoToLoby();
    void GoToDemoScene();

    void Update() override;
};

}  // namespace dw
