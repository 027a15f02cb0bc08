/*
 * Drives the lobby tutorial from a static step index and a saved completion flag. InitOnce either
 * destroys the steps or resumes a tutorial already under way, and DoNext moves through the steps
 * until the last one saves completion and hands over to StageManager.
 */
#include "game/shell/LobyTutorialManager.h"

#include <string>
#include <variant>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/world/GameTag.h"
#include "game/world/StageManager.h"

namespace dw {
namespace {

std::string_view TutorialKey() {
    return GameTag::Name(GameTag::LocalKey::Tutorial);
}

}  // namespace

bool LobyTutorialManager::IsCompleted() {
    const auto value = engine::PlayerPrefs::Store().Get(TutorialKey());
    if (!value.has_value()) {
        return false;
    }
    // The type decides here, not the value; DoNext only writes true.
    if (!std::holds_alternative<bool>(*value)) {
        engine::Log::Warning("tutorial",
                             "\"Tutorial\" is saved with another type; the tutorial runs");
        return false;
    }
    return true;
}

void LobyTutorialManager::InitOnce() {
    engine::singleton::ClaimFirst(instance, *this);
    ListenForSteps();
    if (IsCompleted()) {
        DestroySteps();
        isOn = false;
        return;
    }
    isOn = true;
    // Step 0 is not shown from here; it waits for a call to StartTutorial.
    if (currentActionNum > 0) {
        StartTutorial();
    }
}

void LobyTutorialManager::StartTutorial() {
    if (!isOn) {
        return;
    }
    ShowStep(currentActionNum, "tutorial");
}

void LobyTutorialManager::DoNext() {
    if (currentActionNum + 1 < StepCount()) {
        HideStep(currentActionNum);
        ++currentActionNum;
        ShowStep(currentActionNum, "tutorial");
        return;
    }
    // Reached on the last step: with 3 steps, index 2. A repeated call stops here, so completion
    // is handled once.
    if (!isOn) {
        return;
    }
    isOn = false;
    engine::PlayerPrefs::SetBool(TutorialKey(), true);
    DestroySteps();
    if (StageManager* stages = StageManager::instance.Get()) {
        stages->CheckNextStage();
    }
}

}  // namespace dw
