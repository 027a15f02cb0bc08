#include "game/shell/DebugSceneSwitcher.h"

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/GoToDemeScene.h"

namespace dw {

namespace {

void Change(FadeCanvas::Type type) {
    if (FadeCanvas* canvas = FadeCanvas::instance.Get()) {
        canvas->FadeIn(type);
    }
}

}  // namespace

void DebugSceneSwitcher::GoToLoby() {
    Change(FadeCanvas::Type::ToLoby);
}
void DebugSceneSwitcher::GoToGame() {
    Change(FadeCanvas::Type::FromLobyToGame);
}
void DebugSceneSwitcher::GoToInfinityGame() {
    Change(FadeCanvas::Type::FromLobyToInfinityGame);
}

void DebugSceneSwitcher::GoToDemoScene() {
    runtime().CreateObject("GoToDemeScene").AddComponent<GoToDemeScene>();
}

void DebugSceneSwitcher::Update() {
    if (engine::Input::GetKeyDown("1")) {
        GoToLoby();
    } else if (engine::Input::GetKeyDown("2")) {
        GoToGame();
    } else if (engine::Input::GetKeyDown("3")) {
        GoToInfinityGame();
    } else if (engine::Input::GetKeyDown("D")) {
        GoToDemoScene();
    }
}

}  // namespace dw
