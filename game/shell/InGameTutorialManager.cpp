#include "game/shell/InGameTutorialManager.h"

#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

void InGameTutorialManager::InitOnce() {
    engine::singleton::ClaimFirst(instance, *this);
    if (isOn) {
        ShowStep(currentActionNum, "in-game tutorial");
        ListenForSteps();
        return;
    }
    DestroySteps();
    runtime().Destroy(gameObject());
}

void InGameTutorialManager::DoNext() {
    if (currentActionNum + 1 >= StepCount()) {
        // The last step ended: the steps and the overlay go; the counter and
        // the lobby's flag stay as they are.
        DestroySteps();
        return;
    }
    HideStep(currentActionNum);
    ++currentActionNum;
    ShowStep(currentActionNum, "in-game tutorial");
}

}  // namespace dw
