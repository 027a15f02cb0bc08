#pragma once

#include "engine/Component.h"

namespace dw {

// A developer's shortcut between scenes: keys 1, 2 and 3 start the scene
// changes ToLoby, FromLobyToGame and FromLobyToInfinityGame (the numbers of
// FadeCanvas::Type), D loads the demonstration scene; the debug buttons of
// the placeholder scenes call the same entry points.
class DebugSceneSwitcher : public engine::Component {
public:
    void GoToLoby();
    void GoToGame();
    void GoToInfinityGame();
    void GoToDemoScene();

    void Update() override;
};

}  // namespace dw
