/*
 * Polls for the debug key every frame and starts the scene changes. The lobby goes through the
 * fade canvas, while the demo scene is handed to a component on a newly created object.
 */
#include "game/shell/DebugSceneSwitcher.h"

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/GoToDemeScene.h"

namespace dw {

void DebugSceneSwitcher::GoToLoby() {
    if (FadeCanvas* canvas = FadeCanvas::instance.Get()) {
        canvas->FadeIn(FadeCanvas::Type::ToLoby);
    }
}

void DebugSceneSwitcher::GoToDemoScene() {
    runtime().CreateObject("GoToDemeScene").AddComponent<GoToDemeScene>();
}

void DebugSceneSwitcher::Update() {
    if (engine::Input::GetKeyDown("D")) {
        GoToDemoScene();
    }
}

}  // namespace dw
