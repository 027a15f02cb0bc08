#include "content/GameSetup.h"

#include "content/GuardSetup.h"
#include "content/HazardClips.h"
#include "content/HeroSetup.h"
#include "content/InfinityMonsterClips.h"
#include "content/ShellSetup.h"
#include "content/WorldDriverSections.h"
#include "content/WorldSetup.h"
#include "content/scenes/BagPanel.h"
#include "content/scenes/InfinityResultPanel.h"
#include "content/scenes/LobbyCashShopPanel.h"
#include "content/scenes/LobbyGoldKeyAdPanel.h"
#include "content/scenes/LobbyRelicShopPanel.h"
#include "content/scenes/LobbySettingPanel.h"
#include "content/scenes/LobbyStatShopPanel.h"
#include "content/scenes/LobbyTimeRewardPanel.h"
#include "content/scenes/LobbyTopMoneyPanel.h"
#include "content/scenes/ResultPanel.h"

#include "engine/EventSystem.h"
#include "engine/Physics2D.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "game/world/Matrix.h"

namespace dw {

void InstallGame(engine::Runtime& runtime, bool headless) {
    (void)headless;
    runtime.SetLayerNames({"Default", "UnderUI", "UnderUI2", "UI", "OnUI", "TutorialPanel",
                           "OnTutorialPanel", "Map", "Monster"});
    InstallShell(runtime);
    InstallWorld(runtime);
    InstallHero(runtime);
    InstallGuards(runtime);
    InstallInfinityMonsters(runtime);
    InstallHazards(runtime);
    // Most colliders are one map cell, so the physics broad phase files them
    // in cells of that size.
    engine::Physics2D::Of(runtime).cellSize = Matrix::oneUnitSize;
}

void InstallDriverCommands(engine::Runtime& runtime, engine::ScriptDriver& driver) {
    engine::EventSystem::Of(runtime).AddScriptCommands(driver);
    AddGridSection(driver);
    AddEndlessSection(driver);
    AddHeroSection(driver);
    AddWalletSection(driver);
    AddStageSection(driver);
    scenes::AddResultSection(driver);
    scenes::AddInfinitySection(driver);
    scenes::AddRelicShopSection(driver);
    scenes::AddCashShopSection(driver);
    scenes::AddStatShopSection(driver);
    scenes::AddTopMoneySection(driver);
    scenes::AddBagSection(driver);
    scenes::AddTimeRewardSection(driver);
    scenes::AddGoldKeyAdSection(driver);
    scenes::AddSettingSection(driver);
    AddStickCommand(runtime, driver);
    // The texts load once, with the boot scene: the driver runs the seeding
    // lines at the top of a script before that, so a `language` line there
    // takes effect; a later one would silently do nothing, so it is refused.
    driver.AddCommand(
        "language", [&runtime](const std::vector<std::string>& a) -> std::optional<std::string> {
            if (a.size() != 1) {
                return "language takes korean or english";
            }
            if (runtime.activeScene().buildIndex >= 0) {
                return "language belongs at the top of a script, before the texts load";
            }
            return SetDeviceLanguage(runtime, a[0]);
        });
}

}  // namespace dw
