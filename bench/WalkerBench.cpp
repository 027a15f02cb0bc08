// The walking monsters on Map5: one frame with every walker of the activity
// window awake and chasing, and one plan of a walker (its 13 by 13 window
// built from the grid, then the search). The game runs as it does
// headless: boot, the lobby, then the staged scene from the game's own
// builders.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/StagedGame.h"

namespace {

using bench::kFrame;
using bench::Kind;

constexpr int kStage = 5;

// Map5 with the walkers' arena saved (the ground around the entry cleared,
// the walkers placed where they see the hero). Every walk saves its cells,
// so the arena is saved anew before each entry; the hero is made
// invincible so the strikes never end the run.
class Game {
public:
    Game() : game(std::make_unique<engine::MemoryPreferenceStore>()) {}

    void Enter() {
        game.SaveArena(kStage, false);
        game.Enter(kStage);
        bench::StagedGame::MakeTheHeroInvincible();
    }
    void BackToLobby() { game.BackToLobby(); }
    std::vector<dw::MobileObject*> ActiveWalkers() const { return game.ActiveWalkers(); }
    static bool SeesTheHero(const dw::MobileObject& w) { return bench::StagedGame::SeesTheHero(w); }

    bench::StagedGame game;
    engine::Runtime& runtime = game.runtime;
};

// One frame of Map5 with the walkers of the window chasing the hero, who
// stands at the entry: they close in and strike, and those that find no
// way past the others plan again at every physics step. The scene is
// entered anew every ten seconds of play (untimed), so the approach and
// the crowding are both measured.
void BM_Map5FrameWalkersChasing(benchmark::State& state) {
    Game game;
    game.Enter();
    constexpr int kFramesPerEntry = 600;
    int frames = 0;
    double awake = 0;
    double chasing = 0;
    {
        const std::vector<dw::MobileObject*> walkers = game.ActiveWalkers();
        awake = static_cast<double>(walkers.size());
        for (const dw::MobileObject* w : walkers) {
            chasing += Game::SeesTheHero(*w) ? 1 : 0;
        }
    }
    for (auto _ : state) {
        game.runtime.Tick(kFrame);
        if (++frames == kFramesPerEntry) {
            state.PauseTiming();
            game.BackToLobby();
            game.Enter();
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["walkers_awake"] = awake;
    state.counters["walkers_chasing"] = chasing;
}
BENCHMARK(BM_Map5FrameWalkersChasing)->Unit(benchmark::kMicrosecond)->MinTime(3);

// One plan of a mummy, the hero in the far corner of its 13 by 13 window of
// cleared ground (the other walkers standing in it): the
// window is read from the grid, the search grid built and the path
// searched. A target in the corner is the search's slowest case.
void BM_WalkerWindowQuery(benchmark::State& state) {
    Game game;
    game.Enter();
    // The lowest mummy: its window reaches furthest into the cleared ground.
    dw::MobileObject* mummy = nullptr;
    for (dw::MobileObject* w : game.ActiveWalkers()) {
        if (w->type == Kind::Mummy &&
            (mummy == nullptr || w->posList().front().yIdx > mummy->posList().front().yIdx)) {
            mummy = w;
        }
    }
    if (mummy == nullptr) {
        state.SkipWithError("no mummy in the window");
        return;
    }
    const dw::Position at = mummy->posList().front();
    const int hx = dw::Matrix::playerXIdx;
    const int hy = dw::Matrix::playerYIdx;
    dw::Matrix::playerXIdx = at.xIdx + mummy->halfSearchLength;
    dw::Matrix::playerYIdx = at.yIdx + mummy->halfSearchLength;
    std::size_t steps = 0;
    for (auto _ : state) {
        mummy->MakeSearchMap();
        steps = mummy->path.size();
        benchmark::DoNotOptimize(mummy->path.data());
    }
    dw::Matrix::playerXIdx = hx;
    dw::Matrix::playerYIdx = hy;
    state.counters["path_steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_WalkerWindowQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
