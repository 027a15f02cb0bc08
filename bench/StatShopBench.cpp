// The lobby's stat shop: opening its panel (six rows refreshed, the jewel
// count-ups started, the endless slots refreshed) and one upgrade press
// (wallet test, level and payment saved as one transaction, counts,
// looks, the row refreshed), in the real lobby on the game's own store.
// Goal: each well under a frame, at most 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/StatShopManager.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/SqlitePreferenceStore.h"
#include "scenarios/GameBoot.h"

namespace {

// The game booted to the lobby on a SQLite store file, with a wallet that
// pays for every upgrade the benchmark makes.
class Lobby {
public:
    explicit Lobby(std::unique_ptr<engine::PreferenceStore> store)
        : runtime(dw::scenario::GameOptions(std::move(store))) {
        dw::InstallGame(runtime, true);
        runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>());
        engine::PlayerPrefs::SetInt("Stage", 2);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("TotalGold", 2'000'000'000);
        for (const char* key :
             {"TotalRuby", "TotalEmerald", "TotalSapphire", "TotalAmethyst", "TotalOpal"}) {
            engine::PlayerPrefs::SetInt(key, 2'000'000'000);
        }
        dw::scenario::BootToLobby(runtime);
        runtime.RunFrames(1);
    }
    dw::StatShopManager& shop() { return *dw::StatShopManager::instance; }

    engine::Runtime runtime;
};

std::unique_ptr<engine::PreferenceStore> FileStore() {
    auto path = std::filesystem::temp_directory_path() / "dw-bench-stat-shop.sqlite";
    std::filesystem::remove(path);
    return platform::SqlitePreferenceStore::Open(path);
}

void BM_OpenStatShopPanel(benchmark::State& state) {
    Lobby lobby(FileStore());
    for (auto _ : state) {
        lobby.shop().OpenStatShopPanel();
        state.PauseTiming();
        lobby.runtime.RunSeconds(0.6);  // the counts end, as between visits
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStatShopPanel)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Presses of the power row's button: a level and seven wallet totals
// committed together.
void PressUpgrades(benchmark::State& state, Lobby& lobby) {
    lobby.shop().OpenStatShopPanel();
    for (auto _ : state) {
        // Every so often the counts started meanwhile run out, and a row at
        // its cap starts again from level 1.
        if (dw::PlayerStat::powerLv() >= dw::PlayerStat::maxPowerLv) {
            state.PauseTiming();
            dw::PlayerStat::SetPowerLv(1);
            lobby.runtime.RunSeconds(0.6);
            state.ResumeTiming();
        }
        lobby.shop().UpgradePower();
    }
    benchmark::DoNotOptimize(dw::PlayerStat::powerLv());
}

// On the game's file store: the commit waits for the disk.
void BM_UpgradePress(benchmark::State& state) {
    Lobby lobby(FileStore());
    PressUpgrades(state, lobby);
}
BENCHMARK(BM_UpgradePress)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same on SQLite in memory: the press's own work, without the disk.
void BM_UpgradePressNoDisk(benchmark::State& state) {
    Lobby lobby(platform::SqlitePreferenceStore::OpenInMemory());
    PressUpgrades(state, lobby);
}
BENCHMARK(BM_UpgradePressNoDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
