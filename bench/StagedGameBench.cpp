// The staged game scene: entering it for each map with 1,000 saved cells,
// one frame of the largest map with the hero walking, and the memory the
// largest map's scene takes. The game runs as it does headless: boot, the
// lobby, then the staged scene with every part of it (shell, world, wallet,
// hero), built by the game's own scene builders.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/FrameSamples.h"
#include "bench/StagedGame.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/MapSaver.h"
#include "game/world/Matrix.h"
#include "game/world/StageManager.h"
#include "game/world/UnitCodeParser.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

using bench::kFrame;
constexpr int kSavedCells = 1000;
constexpr int kSoilEmpty = static_cast<int>(dw::GameTag::UnitType::SoilEmpty);

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
double StatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == field + ":") {
            double kb = 0;
            in >> kb;
            return kb;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

using Game = bench::StagedGame;

void EnterWithSavedCells(benchmark::State& state, std::unique_ptr<engine::PreferenceStore> store) {
    const int stage = static_cast<int>(state.range(0));
    Game game(std::move(store));
    for (auto _ : state) {
        // Every entry finds the same 1,000 dug cells: the regrowth of the
        // previous entry is undone first.
        state.PauseTiming();
        game.SaveDugCells(stage, kSavedCells);
        state.ResumeTiming();
        game.Enter(stage);
        state.PauseTiming();
        game.BackToLobby();
        state.ResumeTiming();
    }
    state.SetLabel("Map" + std::to_string(stage) + " " + std::to_string(dw::Matrix::mapWidth()) +
                   "x" + std::to_string(dw::Matrix::mapHeight()));
}

// From the scene load to the end of the first frame, the saved cells read
// from the store in memory.
void BM_EnterStagedGame(benchmark::State& state) {
    EnterWithSavedCells(state, std::make_unique<engine::MemoryPreferenceStore>());
}
BENCHMARK(BM_EnterStagedGame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The same against the SQLite file the game uses (under TMPDIR). Every
// regrown cell is a durable write, so the disk's sync time shows here.
void BM_EnterStagedGameSqlite(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "dw_staged_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EnterWithSavedCells(state, platform::SqlitePreferenceStore::Open(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EnterStagedGameSqlite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(8);

// One frame of Map5 while the hero walks down a shaft dug below the entry
// (the arrow key held, one step every third of a second): the window moves
// a row in and a row out at every step. Back at the top when the shaft ends.
// The hero is invincible and fells any monster with one blow, so a walker
// that steps into the shaft stops him for a blow at most. Against the store
// in memory (0) and the SQLite file on disk (1).
void BM_Map5FrameWalking(benchmark::State& state) {
    constexpr int kStage = 5;
    constexpr int kShaftRows = 95;
    constexpr int column = bench::kEntryColumn;
    const auto kind = static_cast<bench::StoreKind>(state.range(0));
    const bench::BenchStore store(kind, "walking");
    Game game(store.Open());
    game.MakeTheHeroStrong();
    auto dig = [&] {
        for (int row = 1; row <= kShaftRows; ++row) {
            engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(kStage, row, column), kSoilEmpty);
        }
    };
    dig();
    // No regrowth, so the shaft stays open and the hero only walks.
    dw::BalanceManager::instance->maxStageSoilReMakingRatio = -1;
    auto start = [&] {
        game.Enter(kStage);
        Game::MakeTheHeroInvincible();
        game.Hold("Down");
        game.runtime.Tick(kFrame);
    };
    start();
    long steps = 0;
    int row = dw::Matrix::playerYIdx;
    bench::FrameSamples samples;
    for (auto _ : state) {
        samples.Time(state, [&] { game.runtime.Tick(kFrame); });
        if (dw::Matrix::playerYIdx != row) {
            ++steps;
            row = dw::Matrix::playerYIdx;
        }
        if (row >= kShaftRows - 1) {
            game.Release("Down");
            game.BackToLobby();
            // A walker that stood in the shaft was saved there: dug anew.
            dig();
            start();
            row = dw::Matrix::playerYIdx;
        }
    }
    samples.Report(state, 200);
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(steps) / (state.iterations() * kFrame));
    state.SetLabel(bench::StoreLabel(kind));
}
BENCHMARK(BM_Map5FrameWalking)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The heap the Map5 scene holds once entered (bytes allocated and not yet
// freed, over the lobby's), and the process's peak resident memory (run
// this benchmark alone for a peak of the game's own).
void BM_Map5SceneMemory(benchmark::State& state) {
    Game game(std::make_unique<engine::MemoryPreferenceStore>());
    game.SaveDugCells(5, kSavedCells);
    double added = 0;
    for (auto _ : state) {
        const double lobby = static_cast<double>(mallinfo2().uordblks);
        game.Enter(5);
        added = static_cast<double>(mallinfo2().uordblks) - lobby;
        state.PauseTiming();
        game.BackToLobby();
        state.ResumeTiming();
    }
    state.counters["scene_MB"] = added / (1024 * 1024);
    state.counters["peak_rss_MB"] = StatusKb("VmHWM") / 1024;
}
BENCHMARK(BM_Map5SceneMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
