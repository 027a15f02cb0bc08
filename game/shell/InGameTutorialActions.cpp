/*
 * Holds what each tutorial step does when it is shown (Init) and when it is hidden (Reset). The
 * steps share scene objects, so their order matters: step 1 locks the buttons, step 3 unlocks and
 * raises the bag, and step 5 puts it back on its usual layers. Steps 2 and 7 name a map cell in
 * Init and clear it in Reset. Timed steps call StartWait, and the analytics services are skipped
 * when absent.
 */
#include "game/shell/InGameTutorialActions.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/hero/PlayerControl.h"
#include "game/services/Appsflyer.h"
#include "game/services/GAManager.h"
#include "game/world/MatrixSpawner.h"

namespace dw {
namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (engine::Button* b = button.Get()) {
        b->SetInteractable(value);
    }
}

void ShowOverlay(const engine::Ref<engine::GameObject>& canvas, bool show) {
    if (engine::GameObject* o = Live(canvas)) {
        o->SetActive(show);
    }
}

// The button's drawn object and the panel's canvas move to the same layer here but return to two
// different ones in step 5, so a change to one side needs the other checked.
void RaiseBag(const engine::Ref<engine::Canvas>& bagCanvas,
              const engine::Ref<engine::GameObject>& bagSr) {
    TutorialAction::SetLayers(bagSr.Get(), "OnTutorialPanel");
    if (engine::Canvas* canvas = bagCanvas.Get()) {
        TutorialAction::SetLayers(&canvas->gameObject(), "OnTutorialPanel");
    }
}

// Clears the listed cells without saving them. Skipped, with a note, while
// the game scene is being torn down: the spawner is then on its way out.
void RemoveStone(std::vector<Position>& stone, const engine::Component& step) {
    if (step.gameObject().destroyRequested()) {
        engine::Log::Info("tutorial", "the scene is closing; no unit taken off the map");
        return;
    }
    MatrixSpawner* spawner = Live(MatrixSpawner::instance);
    if (spawner == nullptr) {
        engine::Log::Warning("tutorial", "no map to take a unit off");
        return;
    }
    spawner->RemoveUnitWithOutSave(stone);
}

GAManager* Analytics() {
    return Live(GAManager::Instance());
}

}  // namespace

void InGameTutorialAction1::Init() {
    SetInteractable(optionButton, false);
    SetInteractable(bagButton, false);
    ShowOverlay(tutorialCanvas, false);
    if (GAManager* ga = Analytics()) {
        ga->SendMessage_Tutorial_Start();
    }
    if (Appsflyer* attribution = Live(Appsflyer::instance)) {
        attribution->SendMessage_AppsFlyer("Tutorial", "Start");
    }
    StartWait(kWaitSeconds);
}

// Only names the cell; the stone stays on the map until Reset, so the way opens when the step
// ends.
void InGameTutorialAction2::Init() {
    ShowOverlay(tutorialCanvas, false);
    stone.emplace_back(kColumn, kRow);
}

void InGameTutorialAction2::Reset() {
    RemoveStone(stone, *this);
}

void InGameTutorialAction3::Init() {
    SetInteractable(bagButton, true);
    ShowOverlay(tutorialCanvas, true);
    RaiseBag(bagCanvas, bagSr);
    if (PlayerControl* hero = Live(PlayerControl::instance)) {
        hero->StopJoyStick();
    }
}

// Undoes the unlock made in Init, so the bag button is usable only while this step is shown.
void InGameTutorialAction3::Reset() {
    SetInteractable(bagButton, false);
}

// Raises the bag itself instead of relying on step 3, so it also works when the tutorial resumes
// at this step.
void InGameTutorialAction4::Init() {
    ShowOverlay(tutorialCanvas, true);
    RaiseBag(bagCanvas, bagSr);
}

void InGameTutorialAction5::Init() {
    ShowOverlay(tutorialCanvas, false);
    SetLayers(bagSr.Get(), lowerSrLayer);
    if (engine::Canvas* canvas = bagCanvas.Get()) {
        SetLayers(&canvas->gameObject(), lowerCanvasLayer);
    }
    if (GAManager* ga = Analytics()) {
        ga->SendMessage_Tutorial_Ing(1);
    }
}

void InGameTutorialAction6::Init() {
    StartWait(kWaitSeconds);
}

void InGameTutorialAction7::Init() {
    stone.emplace_back(kColumn, kRow);
}

void InGameTutorialAction7::Reset() {
    RemoveStone(stone, *this);
}

void InGameTutorialAction8::Init() {
    StartWait(kWaitSeconds);
}

// The callback captures nothing and looks the service up when it runs, so it doesn't depend on
// what existed when the wait began.
void InGameTutorialAction9::Init() {
    StartWait(kWaitSeconds, [] {
        if (GAManager* ga = Analytics()) {
            ga->SendMessage_Tutorial_Ing(2);
        }
    });
}

}  // namespace dw
