// The endless game scene: a descent of 1,000 metres by a scripted hero who
// steps straight down every third of a second, as a held key would have him
// do, with every part of the scene running between the steps. The game runs
// as it does headless: boot, the lobby, then the endless scene built by the
// game's own scene builders.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameSamples.h"
#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerMover.h"
#include "game/world/GameTag.h"
#include "game/world/InertUnitObject.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"
#include "game/world/StageManager.h"
#include "game/world/UnitObject.h"
#include "scenarios/GameBoot.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kMetres = 1000;
// Frames between two steps: the step lock of a third of a second.
constexpr int kFramesPerStep = 20;

class EndlessGame {
public:
    explicit EndlessGame(std::unique_ptr<engine::PreferenceStore> store =
                             std::make_unique<engine::MemoryPreferenceStore>())
        : runtime(dw::scenario::GameOptions(std::move(store))) {
        dw::InstallGame(runtime, true);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("PlayerHealthLv", 100);
        dw::scenario::BootToLobby(runtime);
        dw::StageManager::isInfinityMode = true;
        runtime.LoadScene(3);
        runtime.Tick(kFrame);
    }
    ~EndlessGame() { dw::StageManager::isInfinityMode = false; }

    engine::Runtime runtime;
};

// The hero's blow, untimed: whatever stands below him (column 4 holds only
// monsters and soil below the start row) leaves the grid as a kill or a
// broken block leaves it.
void ClearTheCellBelow() {
    const int row = dw::Matrix::playerYIdx + 1;
    const int column = dw::Matrix::playerXIdx;
    engine::GameObject* below = dw::Matrix::unitList[row][column].Get();
    const dw::UnitObject* unit = below ? below->GetComponent<dw::UnitObject>() : nullptr;
    if (unit == nullptr) {
        return;
    }
    const std::vector<dw::Position> cells = unit->posList();
    dw::InfinityMapSpawner& spawner = *dw::InfinityMapSpawner::instance;
    if (dw::Matrix::unitStateList[row][column] <
        static_cast<int>(dw::GameTag::UnitType::RewardBox)) {
        spawner.DestoryUnit(cells, *below);
    } else {
        spawner.RemoveUnit(cells, *below);
    }
}

double HeapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

// One iteration is one downward step of the hero: the metre, the row laid
// below and the row cleared above. Only the step is timed (the cell below is
// cleared first, as the hero's blow would clear it); the frames that
// follow it (the slide, the units, the animations) run untimed. The heap is
// sampled at metre 100, once the rows around the hero are full, and at the
// end of the descent.
void BM_EndlessDescentStep(benchmark::State& state) {
    const auto kind = static_cast<bench::StoreKind>(state.range(0));
    const bench::BenchStore store(kind, "descent");
    EndlessGame game(store.Open());
    dw::PlayerMover& hero = *dw::PlayerMover::instance;
    double heapAt100 = 0;
    bench::FrameSamples rows(kMetres);
    for (auto _ : state) {
        ClearTheCellBelow();
        rows.Time(state, [&] { hero.Move(dw::GameTag::Direction::Down); });
        game.runtime.RunFrames(kFramesPerStep);
        if (dw::InfinityPedometer::instance->currentScore() == 100) {
            heapAt100 = HeapBytes();
        }
    }
    state.counters["metres"] = dw::InfinityPedometer::instance->currentScore();
    rows.Report(state, 50);
    state.counters["heap_growth_KB_100_to_1000"] = (HeapBytes() - heapAt100) / 1024;
    state.counters["rows_stored"] = dw::Matrix::unitStateList.storedRows();
}
BENCHMARK(BM_EndlessDescentStep)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kMetres)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The spawner's own work per metre, without the hero: a row laid and a row
// cleared, over the same descent at the same pace. With argument 1 the monsters
// are bare stand-ins (an object with its unit and nothing else), which
// leaves the spawner's own share; with 0 they are the game's endless
// monsters, each made with its parts, health bar, animator and bodies.
void BM_EndlessRowLaid(benchmark::State& state) {
    EndlessGame game;
    dw::InfinityMapSpawner& spawner = *dw::InfinityMapSpawner::instance;
    dw::InfinityPedometer& counter = *dw::InfinityPedometer::instance;
    if (state.range(0) == 1) {
        for (int kind = 0; kind < static_cast<int>(dw::GameTag::UnitType::RewardBox); ++kind) {
            spawner.unitPrefab[static_cast<std::size_t>(kind)] = {
                "StandIn", false, [](engine::GameObject& object) {
                    object.tag = "Monster";
                    object.AddComponent<dw::InertUnitObject>();
                }};
        }
    }
    for (auto _ : state) {
        counter.PlusScore(1);
        spawner.SpawnMap();
        spawner.RemoveMap();
        state.PauseTiming();
        ++dw::Matrix::playerYIdx;
        // The frames of a step: destroyed monsters go, the next row's are
        // made ahead.
        game.runtime.RunFrames(kFramesPerStep);
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) == 1 ? "stand-in monsters" : "endless monsters");
}
BENCHMARK(BM_EndlessRowLaid)->Arg(0)->Arg(1)->Iterations(kMetres)->Unit(benchmark::kMicrosecond);

// Frames of the endless scene from metre 1,000 on: the hero first goes down
// 1,000 metres (untimed, as in the descent above), then every frame is
// timed while he keeps going down a metre every third of a second; the
// frames with a step in them take its row too (the step itself is timed
// apart, `row_*`). Against the store in memory (0) and the SQLite file on
// disk (1).
void BM_EndlessFrameAt1000m(benchmark::State& state) {
    const auto kind = static_cast<bench::StoreKind>(state.range(0));
    const bench::BenchStore store(kind, "endless_frame");
    EndlessGame game(store.Open());
    dw::PlayerMover& hero = *dw::PlayerMover::instance;
    auto step = [&] {
        ClearTheCellBelow();
        hero.Move(dw::GameTag::Direction::Down);
    };
    while (dw::InfinityPedometer::instance->currentScore() < kMetres) {
        step();
        game.runtime.RunFrames(kFramesPerStep);
    }
    bench::FrameSamples frames;
    int frame = 0;
    double slowestRow = 0;
    for (auto _ : state) {
        if (++frame == kFramesPerStep) {
            frame = 0;
            const auto start = std::chrono::steady_clock::now();
            step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowestRow = std::max(slowestRow, took.count());
        }
        frames.Time(state, [&] { game.runtime.Tick(kFrame); });
    }
    frames.Report(state, 40);
    double triggers = 0;
    const std::vector<engine::Collider2D*> colliders =
        engine::Physics2D::Of(game.runtime).Colliders();
    for (const engine::Collider2D* c : colliders) {
        triggers += c->isTrigger ? 1 : 0;
    }
    state.counters["colliders"] = static_cast<double>(colliders.size());
    state.counters["triggers"] = triggers;
    state.counters["metres"] = dw::InfinityPedometer::instance->currentScore();
    state.counters["row_worst_us"] = slowestRow * 1e6;
    state.SetLabel(bench::StoreLabel(kind));
}
BENCHMARK(BM_EndlessFrameAt1000m)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The machine's own stalls, for reading the row figures above: a loop that
// does nothing but read the clock, for two seconds. Every gap between two
// readings longer than 10 µs is time the thread did not run, whatever the
// code; on a shared virtual machine the host takes such gaps without the
// guest seeing them. Counted per second of the run, by length.
void BM_MachineStalls(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr double kSeconds = 2;
    constexpr std::array<double, 4> kOverUs{10, 20, 40, 100};
    std::array<double, kOverUs.size()> over{};
    double longest = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto previous = start;
        for (auto now = start; std::chrono::duration<double>(now - start).count() < kSeconds;
             now = Clock::now()) {
            const double gap = std::chrono::duration<double, std::micro>(now - previous).count();
            previous = now;
            for (std::size_t i = 0; i < kOverUs.size(); ++i) {
                over[i] += gap > kOverUs[i] ? 1 : 0;
            }
            longest = std::max(longest, gap);
        }
    }
    const double seconds = kSeconds * static_cast<double>(state.iterations());
    for (std::size_t i = 0; i < kOverUs.size(); ++i) {
        state.counters["stalls_over_" + std::to_string(static_cast<int>(kOverUs[i])) + "us_per_s"] =
            over[i] / seconds;
    }
    state.counters["longest_us"] = longest;
}
BENCHMARK(BM_MachineStalls)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
