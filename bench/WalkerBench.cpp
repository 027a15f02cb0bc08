// The walking monsters on Map5: one frame with every walker of the activity
// window awake and chasing, and one plan of a walker (its 13 by 13 window
// built from the grid, then the search). The game runs as it does
// headless: boot, the lobby, then the staged scene from the game's own
// builders.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerMatchless.h"
#include "game/world/GameTag.h"
#include "game/world/MapSaver.h"
#include "game/world/Matrix.h"
#include "game/world/MobileObject.h"
#include "game/world/StageManager.h"
#include "game/world/UnitCodeParser.h"

namespace {

using Kind = dw::GameTag::UnitType;

constexpr double kFrame = 1.0 / 60;
constexpr int kStage = 5;
// The entry column of the 100-wide maps.
constexpr int kEntry = 49;
// The ground cleared around the entry, so the walkers have room to walk and
// the window of the one in the middle is open floor.
constexpr int kFirstColumn = kEntry - 7;
constexpr int kLastColumn = kEntry + 7;
constexpr int kLastRow = 12;

bool IsGround(int code) {
    return code == static_cast<int>(Kind::Soil) ||
           (code >= static_cast<int>(Kind::RubyOre) && code <= static_cast<int>(Kind::OpalOre));
}

bool IsWalker(int code) {
    return code == static_cast<int>(Kind::Mummy) || code == static_cast<int>(Kind::Skeleton) ||
           code == static_cast<int>(Kind::Skull) || code == static_cast<int>(Kind::Zombie);
}

// Ground, open floor and walkers are cleared; blocks, boxes and the other
// monsters stay where the map has them.
bool Clearable(int code) {
    return IsGround(code) || IsWalker(code) || code >= static_cast<int>(Kind::Empty);
}

// Walkers saved where the hero's start window wakes them and they see him:
// every kind within its own window of the entry cell (the skeleton's reaches
// 3 cells, the others' 6).
struct Placed {
    int column;
    int row;
    Kind kind;
};
std::vector<Placed> Walkers() {
    std::vector<Placed> out;
    const Kind far[] = {Kind::Mummy, Kind::Zombie, Kind::Skull};
    int k = 0;
    for (int row = 2; row <= 6; row += 2) {
        for (int column = kEntry - 5; column <= kEntry + 5; column += 3) {
            out.push_back({column, row, far[k++ % 3]});
        }
    }
    for (int column = kEntry - 3; column <= kEntry + 3; column += 2) {
        out.push_back({column, 3, Kind::Skeleton});
    }
    return out;
}

// From boot to the lobby with every stage open and the hero at the top
// health level; then Map5 with the ground around the entry cleared and the
// walkers saved into it, as earlier runs would have left them.
class Game {
public:
    Game()
        : runtime({.seed = 7,
                   .prefs = std::make_unique<engine::MemoryPreferenceStore>(),
                   .scenes = dw::BuildSceneRegistry()}) {
        dw::InstallGame(runtime, true);
        engine::PlayerPrefs::SetInt("Stage", kStage);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("PlayerHealthLv", 100);
        runtime.LoadScene(0);
        for (int i = 0; i < 600 && runtime.activeScene().buildIndex != 1; ++i) {
            runtime.Tick(kFrame);
        }
        runtime.Tick(kFrame);
    }

    // The map's own walkers near the entry go too, so every walker of the
    // window is one of those placed, each seeing the hero.
    void SaveArena() {
        const dw::MapData& map = dw::StageManager::instance->GetMapData(kStage);
        const dw::UnitCodeParser parser;
        for (int row = 1; row <= kLastRow; ++row) {
            for (int column = kFirstColumn; column <= kLastColumn; ++column) {
                const int code = parser.GetResult(map.data[row][column]);
                if (Clearable(code)) {
                    engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(kStage, row, column),
                                                static_cast<int>(Kind::Empty));
                }
            }
        }
        for (const Placed& w : Walkers()) {
            if (Clearable(parser.GetResult(map.data[w.row][w.column]))) {
                engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(kStage, w.row, w.column),
                                            static_cast<int>(w.kind));
            }
        }
    }

    // Every walk saves its cells, so the arena is saved anew before each
    // entry; the hero is made invincible so the strikes never end the run.
    void Enter() {
        SaveArena();
        dw::StageManager::SetCurrentStage(kStage);
        dw::StageManager::instance->LoadMapPaperBools();
        dw::StageManager::instance->SetDifficultyLine();
        runtime.LoadScene(2);
        runtime.Tick(kFrame);
        if (dw::PlayerMatchless* matchless = dw::PlayerMatchless::instance.Get()) {
            matchless->DoBeingMathless(1e6f);
        }
    }
    void BackToLobby() {
        runtime.LoadScene(1);
        runtime.Tick(kFrame);
    }

    // The walkers active now, and how many of them see the hero.
    std::vector<dw::MobileObject*> ActiveWalkers() const {
        return runtime.FindObjectsOfType<dw::MobileObject>();
    }
    static bool SeesTheHero(const dw::MobileObject& w) {
        const dw::Position& at = w.posList().front();
        const int half = w.halfSearchLength;
        return std::abs(dw::Matrix::playerXIdx - at.xIdx) <= half &&
               std::abs(dw::Matrix::playerYIdx - at.yIdx) <= half;
    }

    engine::Runtime runtime;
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
