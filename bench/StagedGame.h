// The game as it runs headless, from boot to the lobby, for the staged-map
// benchmarks: every stage open, the hero at the top levels (so no dig cost
// or blow ends a run), then the staged scene entered as the stage
// selection's play enters it, without the fade.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/EventSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerMatchless.h"
#include "game/hero/PlayerStat.h"
#include "game/world/GameTag.h"
#include "game/world/MapSaver.h"
#include "game/world/Matrix.h"
#include "game/world/MobileObject.h"
#include "game/world/StageManager.h"
#include "game/world/UnitCodeParser.h"
#include "scenarios/GameBoot.h"

namespace bench {

using Kind = dw::GameTag::UnitType;

inline constexpr double kFrame = 1.0 / 60;
// The entry column of the 100-wide maps.
inline constexpr int kEntryColumn = 49;

inline bool IsGround(int code) {
    return code == static_cast<int>(Kind::Soil) ||
           (code >= static_cast<int>(Kind::RubyOre) && code <= static_cast<int>(Kind::OpalOre));
}

inline bool IsWalker(int code) {
    return code == static_cast<int>(Kind::Mummy) || code == static_cast<int>(Kind::Skeleton) ||
           code == static_cast<int>(Kind::Skull) || code == static_cast<int>(Kind::Zombie);
}

// The ground cleared around the entry on Map5 for the walker benchmarks, so
// the walkers have room to walk and the window of the one in the middle is
// open floor.
inline constexpr int kArenaFirstColumn = kEntryColumn - 7;
inline constexpr int kArenaLastColumn = kEntryColumn + 7;
inline constexpr int kArenaLastRow = 12;

// Ground, open floor and walkers are cleared; blocks, boxes and the other
// monsters stay where the map has them.
inline bool Clearable(int code) {
    return IsGround(code) || IsWalker(code) || code >= static_cast<int>(Kind::Empty);
}

// Walkers saved where the hero's start window wakes them and they see him:
// every kind within its own window of the entry cell (the skeleton's reaches
// 3 cells, the others' 6). None stands in the entry column.
struct PlacedWalker {
    int column;
    int row;
    Kind kind;
};
inline std::vector<PlacedWalker> ArenaWalkers() {
    std::vector<PlacedWalker> out;
    const Kind far[] = {Kind::Mummy, Kind::Zombie, Kind::Skull};
    int k = 0;
    for (int row = 2; row <= 6; row += 2) {
        for (int column = kEntryColumn - 5; column <= kEntryColumn + 5; column += 3) {
            out.push_back({column, row, far[k++ % 3]});
        }
    }
    for (int column = kEntryColumn - 3; column <= kEntryColumn + 3; column += 2) {
        out.push_back({column, 3, Kind::Skeleton});
    }
    return out;
}

class StagedGame {
public:
    explicit StagedGame(std::unique_ptr<engine::PreferenceStore> store)
        : runtime(dw::scenario::GameOptions(std::move(store))) {
        dw::InstallGame(runtime, true);
        engine::PlayerPrefs::SetInt("Stage", 5);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("PlayerHealthLv", dw::PlayerStat::maxHpLv);
        dw::scenario::BootToLobby(runtime);
    }

    // A blow of the hero fells any monster, so none stops him for long.
    void MakeTheHeroStrong() {
        engine::PlayerPrefs::SetInt("PlayerPowerLv", dw::PlayerStat::maxPowerLv);
        engine::PlayerPrefs::SetInt("PlayerStrengthLv", dw::PlayerStat::maxStrengthLv);
    }

    // The soil cells of a map in reading order from row 1, the first
    // `count` of them saved as dug, as after earlier runs.
    void SaveDugCells(int stage, int count) {
        const dw::MapData& map = dw::StageManager::instance->GetMapData(stage);
        const dw::UnitCodeParser parser;
        int saved = 0;
        for (int row = 1; row < map.sizeX && saved < count; ++row) {
            for (int column = 0; column < map.sizeY && saved < count; ++column) {
                if (parser.GetResult(map.data[row][column]) == static_cast<int>(Kind::Soil)) {
                    engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(stage, row, column),
                                                static_cast<int>(Kind::SoilEmpty));
                    ++saved;
                }
            }
        }
    }

    // Every cell of the map saved, as after many runs: soil dug, every
    // other cell as the map has it.
    int SaveEveryCell(int stage) {
        const dw::MapData& map = dw::StageManager::instance->GetMapData(stage);
        const dw::UnitCodeParser parser;
        int saved = 0;
        for (int row = 0; row < map.sizeX; ++row) {
            for (int column = 0; column < map.sizeY; ++column) {
                const int code = parser.GetResult(map.data[row][column]);
                engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(stage, row, column),
                                            code == static_cast<int>(Kind::Soil)
                                                ? static_cast<int>(Kind::SoilEmpty)
                                                : code);
                ++saved;
            }
        }
        return saved;
    }

    // The arena saved on a map: the ground around the entry cleared (but
    // for the entry column when `keepEntryColumn`, left for the hero to dig)
    // and the walkers saved into it. The map's own walkers there go too, so
    // every walker of the window is one of those placed.
    void SaveArena(int stage, bool keepEntryColumn) {
        const dw::MapData& map = dw::StageManager::instance->GetMapData(stage);
        const dw::UnitCodeParser parser;
        for (int row = 1; row <= kArenaLastRow; ++row) {
            for (int column = kArenaFirstColumn; column <= kArenaLastColumn; ++column) {
                const std::string key = dw::MapSaver::CellKey(stage, row, column);
                if (keepEntryColumn && column == kEntryColumn) {
                    engine::PlayerPrefs::DeleteKey(key);
                } else if (Clearable(parser.GetResult(map.data[row][column]))) {
                    engine::PlayerPrefs::SetInt(key, static_cast<int>(Kind::Empty));
                }
            }
        }
        for (const PlacedWalker& w : ArenaWalkers()) {
            if (Clearable(parser.GetResult(map.data[w.row][w.column]))) {
                engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(stage, w.row, w.column),
                                            static_cast<int>(w.kind));
            }
        }
    }

    // The saved cells of a band of columns forgotten: the map there as it
    // is built.
    void ForgetCells(int stage, int firstColumn, int lastColumn) {
        const dw::MapData& map = dw::StageManager::instance->GetMapData(stage);
        for (int row = 0; row < map.sizeX; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                engine::PlayerPrefs::DeleteKey(dw::MapSaver::CellKey(stage, row, column));
            }
        }
    }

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
    // No monster's blow ends the run.
    static void MakeTheHeroInvincible() {
        if (dw::PlayerMatchless* matchless = dw::PlayerMatchless::instance.Get()) {
            matchless->DoBeingMathless(1e6f);
        }
    }
    void Hold(const char* key) { engine::EventSystem::Of(runtime).KeyDown(key); }
    void Release(const char* key) { engine::EventSystem::Of(runtime).KeyUp(key); }

    // The walkers active now.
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

}  // namespace bench
