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

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/EventSystem.h"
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

constexpr double kFrame = 1.0 / 60;
constexpr int kSavedCells = 1000;
constexpr int kSoilEmpty = static_cast<int>(dw::GameTag::UnitType::SoilEmpty);
constexpr int kSoil = static_cast<int>(dw::GameTag::UnitType::Soil);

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

// The game from boot to the lobby, with the player's progress: every stage
// open and the hero at the top health level, so no dig cost ends a run.
class Game {
public:
    explicit Game(std::unique_ptr<engine::PreferenceStore> store)
        : runtime({.seed = 7, .prefs = std::move(store), .scenes = dw::BuildSceneRegistry()}) {
        dw::InstallGame(runtime, true);
        engine::PlayerPrefs::SetInt("Stage", 5);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("PlayerHealthLv", 100);
        runtime.LoadScene(0);
        for (int i = 0; i < 600 && runtime.activeScene().buildIndex != 1; ++i) {
            runtime.Tick(kFrame);
        }
        runtime.Tick(kFrame);
    }

    // The soil cells of a map in reading order, first `count` of them saved
    // as dug, as after earlier runs.
    void SaveDugCells(int stage, int count) {
        const dw::MapData& map = dw::StageManager::instance->GetMapData(stage);
        const dw::UnitCodeParser parser;
        int saved = 0;
        for (int row = 1; row < map.sizeX && saved < count; ++row) {
            for (int column = 0; column < map.sizeY && saved < count; ++column) {
                if (parser.GetResult(map.data[row][column]) == kSoil) {
                    engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(stage, row, column),
                                                kSoilEmpty);
                    ++saved;
                }
            }
        }
    }

    // What the stage selection's play does, without the fade: the scene load
    // and its first frame.
    void Enter(int stage) {
        dw::StageManager::SetCurrentStage(stage);
        dw::StageManager::instance->LoadMapPaperBools();
        dw::StageManager::instance->SetDifficultyLine();
        runtime.LoadScene(2);
        runtime.Tick(kFrame);
    }
    void BackToLobby() {
        runtime.LoadScene(1);
        runtime.Tick(kFrame);
    }

    engine::Runtime runtime;
};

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
void BM_Map5FrameWalking(benchmark::State& state) {
    constexpr int kStage = 5;
    constexpr int kShaftRows = 95;
    constexpr int column = 49;  // the entry column of the 100-wide maps
    Game game(std::make_unique<engine::MemoryPreferenceStore>());
    for (int row = 1; row <= kShaftRows; ++row) {
        engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(kStage, row, column), kSoilEmpty);
    }
    // No regrowth, so the shaft stays open and the hero only walks.
    dw::BalanceManager::instance->maxStageSoilReMakingRatio = -1;
    auto start = [&] {
        game.Enter(kStage);
        engine::EventSystem::Of(game.runtime).KeyDown("Down");
        game.runtime.Tick(kFrame);
    };
    start();
    long steps = 0;
    int row = dw::Matrix::playerYIdx;
    for (auto _ : state) {
        game.runtime.Tick(kFrame);
        if (dw::Matrix::playerYIdx != row) {
            ++steps;
            row = dw::Matrix::playerYIdx;
        }
        if (row >= kShaftRows - 1) {
            state.PauseTiming();
            game.BackToLobby();
            start();
            row = dw::Matrix::playerYIdx;
            state.ResumeTiming();
        }
    }
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(steps) / (state.iterations() * kFrame));
}
BENCHMARK(BM_Map5FrameWalking)->Unit(benchmark::kMicrosecond)->MinTime(3);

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
