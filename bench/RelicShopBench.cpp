// One press of the relic shop's open-box button in the lobby: the weighted
// draw, the level-up and the saves of the level, the box count and the draw
// count, the labels and the start of the box opening. The game runs as it
// does headless, from boot to the lobby, with the shop panel open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <memory>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "game/progression/RelicShopManager.h"
#include "game/progression/RelicShopUIManager.h"
#include "game/progression/RelicStat.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/SqlitePreferenceStore.h"
#include "scenarios/GameBoot.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void PressOpenBox(benchmark::State& state, std::unique_ptr<engine::PreferenceStore> store) {
    dw::RelicStat::ResetForNewRun();
    engine::Runtime runtime(dw::scenario::GameOptions(std::move(store)));
    dw::InstallGame(runtime, true);
    // As in the real program: the draw's analytics event goes to the local
    // stand-in.
    runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>());
    engine::PlayerPrefs::SetBool("Tutorial", true);
    dw::scenario::BootToLobby(runtime);
    dw::RelicShopManager* shop = dw::RelicShopManager::instance.Get();
    dw::RelicShopUIManager* ui = dw::RelicShopUIManager::instance.Get();
    if (shop == nullptr || ui == nullptr || !ui->gotchaEffect) {
        state.SkipWithError("no relic shop in the lobby");
        return;
    }
    shop->OpenRelicShopPanel();
    dw::RelicStat::instance->PlusRelicBoxCount(std::numeric_limits<int>::max() / 2);
    for (auto _ : state) {
        shop->DoGetCha();
        // One opening at a time, as in play: the last one is put away and its
        // tweens end before the next press.
        state.PauseTiming();
        ui->gotchaEffect->SetActive(false);
        engine::TweenManager::Of(runtime).KillAll();
        runtime.Tick(kFrame);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(shop->gotchaTryCount) + " boxes opened");
}

// The store in memory: the shop's own work.
void BM_RelicBoxPress(benchmark::State& state) {
    PressOpenBox(state, std::make_unique<engine::MemoryPreferenceStore>());
}
BENCHMARK(BM_RelicBoxPress)->Unit(benchmark::kMicrosecond);

// Against the SQLite file the game uses (under TMPDIR): every press makes
// three durable writes, so the disk's sync time shows here.
void BM_RelicBoxPressSqlite(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "dw_relic_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    PressOpenBox(state, platform::SqlitePreferenceStore::Open(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RelicBoxPressSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
