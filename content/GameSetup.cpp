#include "content/GameSetup.h"

#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"

namespace dw {

void InstallGame(engine::Runtime& runtime, bool headless) {
    (void)headless;
    runtime.SetLayerNames(
        {"Default", "UnderUI", "UnderUI2", "UI", "OnUI", "TutorialPanel", "OnTutorialPanel"});
}

void InstallDriverCommands(engine::Runtime& runtime, engine::ScriptDriver& driver) {
    (void)runtime;
    (void)driver;
}

}  // namespace dw
