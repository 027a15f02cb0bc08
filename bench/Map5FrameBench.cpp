// Frames of Map5 where the worst one matters: the busiest frame (every
// walker of the window chasing a digging hero), a hero digging for 10,000
// frames, entering the map with all its 10,000 cells saved, and leaving the
// staged maps for the lobby. Each runs
// against the store in memory (argument 0) and the game's SQLite file on the
// normal disk (argument 1), and reports the worst frame and the 99.9th
// percentile beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/FrameSamples.h"
#include "bench/StagedGame.h"
#include "game/world/BalanceManager.h"

namespace {

using bench::kFrame;
using bench::StagedGame;
using bench::StoreKind;

constexpr int kStage = 5;
constexpr double kFrameGoalUs = 500;

StoreKind KindOf(const benchmark::State& state) {
    return static_cast<StoreKind>(state.range(0));
}

// The walkers' arena with the entry column left as the map has it; the
// hero, invincible and strong, holds the key down and digs his way down the
// column while the walkers close in and follow. Entered anew every ten
// seconds of play (untimed), the dug column forgotten, so the approach, the
// crowding and the digging are all in the figures.
void BM_Map5BusiestFrame(benchmark::State& state) {
    const bench::BenchStore store(KindOf(state), "busiest");
    StagedGame game(store.Open());
    game.MakeTheHeroStrong();
    auto enter = [&] {
        game.ForgetCells(kStage, bench::kEntryColumn, bench::kEntryColumn);
        game.SaveArena(kStage, true);
        game.Enter(kStage);
        StagedGame::MakeTheHeroInvincible();
        game.Hold("Down");
    };
    enter();
    double chasing = 0;
    for (const dw::MobileObject* w : game.ActiveWalkers()) {
        chasing += StagedGame::SeesTheHero(*w) ? 1 : 0;
    }
    constexpr int kFramesPerEntry = 600;
    int frames = 0;
    int rowsDug = 0;
    int row = dw::Matrix::playerYIdx;
    bench::FrameSamples samples;
    for (auto _ : state) {
        samples.Time(state, [&] { game.runtime.Tick(kFrame); });
        if (dw::Matrix::playerYIdx != row) {
            ++rowsDug;
            row = dw::Matrix::playerYIdx;
        }
        if (++frames == kFramesPerEntry) {
            game.Release("Down");
            game.BackToLobby();
            enter();
            row = dw::Matrix::playerYIdx;
            frames = 0;
        }
    }
    samples.Report(state, kFrameGoalUs);
    state.counters["walkers_chasing"] = chasing;
    state.counters["rows_per_s"] = benchmark::Counter(
        static_cast<double>(rowsDug) / (static_cast<double>(state.iterations()) * kFrame));
    state.SetLabel(bench::StoreLabel(KindOf(state)));
}
BENCHMARK(BM_Map5BusiestFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A hero digging on Map5 for 10,000 frames, invincible and strong: he holds
// the key down, and where a block stops him he turns aside for a cell and
// goes down again; at the bottom or when boxed in he starts over (untimed,
// the columns he dug forgotten).
void BM_Map5DiggingHero(benchmark::State& state) {
    const bench::BenchStore store(KindOf(state), "digging");
    StagedGame game(store.Open());
    game.MakeTheHeroStrong();
    constexpr int kBand = 6;
    const char* key = "Down";
    auto enter = [&] {
        game.ForgetCells(kStage, bench::kEntryColumn - kBand, bench::kEntryColumn + kBand);
        game.Enter(kStage);
        StagedGame::MakeTheHeroInvincible();
        key = "Down";
        game.Hold(key);
    };
    enter();
    // Frames without a change of cell before the hero turns.
    constexpr int kStuckFrames = 120;
    int still = 0;
    int turns = 0;
    int cells = 0;
    int x = dw::Matrix::playerXIdx;
    int y = dw::Matrix::playerYIdx;
    bench::FrameSamples samples(10000);
    for (auto _ : state) {
        samples.Time(state, [&] { game.runtime.Tick(kFrame); });
        const bool moved = dw::Matrix::playerXIdx != x || dw::Matrix::playerYIdx != y;
        x = dw::Matrix::playerXIdx;
        y = dw::Matrix::playerYIdx;
        cells += moved ? 1 : 0;
        still = moved ? 0 : still + 1;
        const bool sideways = key[0] != 'D';
        const bool outOfBand = std::abs(x - bench::kEntryColumn) >= kBand;
        if (y >= dw::Matrix::mapWidth() - 2 || outOfBand || (still > kStuckFrames && turns > 4)) {
            game.Release(key);
            game.BackToLobby();
            enter();
            x = dw::Matrix::playerXIdx;
            y = dw::Matrix::playerYIdx;
            still = 0;
            turns = 0;
        } else if ((sideways && moved) || still > kStuckFrames) {
            // A cell aside taken (or this way blocked too): down again, or
            // the other way round.
            game.Release(key);
            key = sideways ? "Down" : ((turns % 2) == 0 ? "Right" : "Left");
            turns += still > kStuckFrames ? 1 : 0;
            game.Hold(key);
            still = 0;
        }
    }
    samples.Report(state, kFrameGoalUs);
    state.counters["cells_per_s"] = benchmark::Counter(
        static_cast<double>(cells) / (static_cast<double>(state.iterations()) * kFrame));
    state.SetLabel(bench::StoreLabel(KindOf(state)));
}
BENCHMARK(BM_Map5DiggingHero)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// From the scene load to the end of the first frame of Map5, with every one
// of its 10,000 cells saved (soil as dug). Before each entry the cells are
// saved again (untimed), so each finds the same 10,000. In the game the
// cells are saved while the map is played, and a scene change (the trip back
// to the lobby) comes between that and the next entry and syncs them: so
// here too, untimed.
void BM_EnterMap5With10000Cells(benchmark::State& state) {
    const bench::BenchStore store(KindOf(state), "enter");
    StagedGame game(store.Open());
    int saved = 0;
    bench::FrameSamples samples;
    for (auto _ : state) {
        saved = game.SaveEveryCell(kStage);
        game.BackToLobby();
        samples.Time(state, [&] { game.Enter(kStage); });
        game.BackToLobby();
    }
    samples.Report(state, 30000);
    state.counters["cells_saved"] = saved;
    state.SetLabel(bench::StoreLabel(KindOf(state)));
}
BENCHMARK(BM_EnterMap5With10000Cells)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Leaving a staged map for the lobby: from the load to the end of the
// lobby's first frame, with 1,000 dug cells saved (the map's objects all
// built). Maps of several sizes, so the time per object shows whether
// leaving grows with the objects alone; the first argument is the stage, the
// second the store.
void BM_LeaveStagedGame(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    const auto kind = static_cast<StoreKind>(state.range(1));
    const bench::BenchStore store(kind, "leave");
    StagedGame game(store.Open());
    game.SaveDugCells(stage, 1000);
    bench::FrameSamples samples;
    double objects = 0;
    for (auto _ : state) {
        game.Enter(stage);
        objects = static_cast<double>(game.runtime.activeScene().liveCount());
        samples.Time(state, [&] { game.BackToLobby(); });
    }
    samples.Report(state, 30000);
    state.counters["objects"] = objects;
    state.counters["ns_per_object"] = state.counters["mean_us"] * 1000 / std::max(objects, 1.0);
    state.SetLabel("Map" + std::to_string(stage) + ", " + bench::StoreLabel(kind));
}
BENCHMARK(BM_LeaveStagedGame)
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
