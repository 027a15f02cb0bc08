// The lobby's stat shop: opening its panel (six rows refreshed, the jewel
// count-ups started, the endless slots refreshed) and one upgrade press
// (wallet test, level and payment saved as one transaction, counts,
// looks, the row refreshed), in the real lobby on the game's own store.
// Goal: each well under a frame, at most 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/StatShopManager.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

// The game booted to the lobby on a SQLite store file, with a wallet that
// pays for every upgrade the benchmark makes.
class Lobby {
public:
    explicit Lobby(const std::filesystem::path& file)
        : runtime({.seed = 7,
                   .prefs = platform::SqlitePreferenceStore::Open(file),
                   .scenes = dw::BuildSceneRegistry()}) {
        dw::InstallGame(runtime, true);
        engine::PlayerPrefs::SetInt("Stage", 2);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("TotalGold", 2'000'000'000);
        for (const char* key :
             {"TotalRuby", "TotalEmerald", "TotalSapphire", "TotalAmethyst", "TotalOpal"}) {
            engine::PlayerPrefs::SetInt(key, 2'000'000'000);
        }
        runtime.LoadScene(0);
        for (int i = 0; i < 600 && runtime.activeScene().buildIndex != 1; ++i) {
            runtime.RunFrames(1);
        }
        runtime.RunFrames(2);
    }
    dw::StatShopManager& shop() { return *dw::StatShopManager::instance; }

    engine::Runtime runtime;
};

std::filesystem::path StoreFile() {
    auto path = std::filesystem::temp_directory_path() / "dw-bench-stat-shop.sqlite";
    std::filesystem::remove(path);
    return path;
}

void BM_OpenStatShopPanel(benchmark::State& state) {
    Lobby lobby(StoreFile());
    for (auto _ : state) {
        lobby.shop().OpenStatShopPanel();
        state.PauseTiming();
        lobby.runtime.RunSeconds(0.6);  // the counts end, as between visits
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStatShopPanel)->Unit(benchmark::kMicrosecond);

// One press of the power row's button, on the file store (a durable
// commit of the level and the seven wallet totals).
void BM_UpgradePress(benchmark::State& state) {
    Lobby lobby(StoreFile());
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
BENCHMARK(BM_UpgradePress)->Unit(benchmark::kMicrosecond);

}  // namespace
