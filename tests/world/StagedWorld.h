#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "content/BalanceValues.h"
#include "content/GameSetup.h"
#include "content/maps/BuiltInMaps.h"
#include "content/scenes/GameSceneWorld.h"
#include "content/scenes/WalletParts.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/shell/LanguageSelector.h"
#include "game/shell/LocalizationString.h"
#include "game/world/BalanceManager.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapData.h"
#include "game/world/MapNameEffect.h"
#include "game/world/Matrix.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/StageManager.h"
#include "game/world/UnitCodeParser.h"
#include "game/world/UnitFootprintTable.h"
#include "game/world/UnitObject.h"

namespace dw::testing {

// A square map drawn for a test: every cell holds `fill` (a design code)
// except the listed cells, with the given band lines and one jewel mix per
// band. As in the built-in maps, a unit's code fills its whole footprint:
// a listed cell of a kind wider than a cell is its anchor.
class TestMap final : public MapData {
public:
    struct Cell {
        int column;
        int row;
        int code;
    };
    TestMap(int side, int fill, std::initializer_list<Cell> cells, std::vector<int> lines = {},
            std::vector<JewerlySpawnData> jewels = {}) {
        sizeX = side;
        sizeY = side;
        data = Grid2D<int>(side, side, fill);
        for (const Cell& c : cells) {
            const Unit footprint = UnitFootprintTable::Of(
                static_cast<GameTag::UnitType>(UnitCodeParser().GetResult(c.code)));
            for (int j = 0; j < footprint.yLength; ++j) {
                for (int k = 0; k < footprint.xLength; ++k) {
                    data[c.row + j][c.column + k] = c.code;
                }
            }
        }
        difficultyLines = std::move(lines);
        jewerlySpawnDatas = std::move(jewels);
        if (jewerlySpawnDatas.empty()) {
            jewerlySpawnDatas.assign(difficultyLines.size() + 1,
                                     JewerlySpawnData(20, 20, 20, 20, 20));
        }
        xBgLength = yBgLength = static_cast<float>(side) * Matrix::oneUnitSize;
        SetStonePlateCount(1);
    }
    // The plates the map needs for its clear (1 unless a test says).
    void SetPlatesToClear(int count) { SetStonePlateCount(count); }
};

// Design codes the tests draw with.
inline constexpr int kSoilCode = 301;
inline constexpr int kEmptyCode = 401;
inline constexpr int kSoilEmptyCode = 403;
inline constexpr int kCobraCode = 102;

// One app run up to a staged game scene: the game's project settings, the
// lobby's world managers (the built-in maps, or test maps standing in for
// stages 0, 1, ...), then the staged scene's world built by the game's own
// builders. Static state the game keeps for the app's run is reset first.
class StagedWorld {
public:
    explicit StagedWorld(std::vector<std::unique_ptr<MapData>> maps = BuiltInMaps::Make())
        : runtime({}) {
        PlayerStat::ResetForNewRun();
        RelicStat::ResetForNewRun();
        InfinityStat::ResetForNewRun();
        MapNameEffect::mapNameList.clear();
        StageManager::isInfinityMode = false;
        StageManager::isTutorialFirst = false;
        InstallGame(runtime, true);
        runtime.BeginBuild();
        // The display texts, loaded as the boot scene loads them.
        engine::GameObject& texts = runtime.CreateObject("LocalizationString");
        texts.AddComponent<LocalizationString>();
        texts.AddComponent<LanguageSelector>();
        auto& balance = runtime.CreateObject("BalanceManager").AddComponent<BalanceManager>();
        BalanceValues::Apply(balance);
        stages = &runtime.CreateObject("StageManager").AddComponent<StageManager>(std::move(maps));
        runtime.EndBuild();
    }

    // What the stage selection does, then the staged scene's world. The
    // wallet and the hero's health stand in the scene when asked, before
    // the map, as in the game.
    void Enter(int stage, int latest, bool withHero = false) {
        StageManager::SetLatestStage(latest);
        StageManager::SetCurrentStage(stage);
        stages->LoadMapPaperBools();
        stages->SetDifficultyLine();
        runtime.BeginBuild();
        scenes::AddGameSceneWorld(runtime);
        if (withHero) {
            scenes::AddWallet(runtime);
            health = &runtime.CreateObject("Hero").AddComponent<PlayerHeath>();
        }
        scenes::AddStagedMap(runtime);
        runtime.EndBuild();
    }

    MatrixSpawner& spawner() const { return *MatrixSpawner::instance; }

    // The object on a cell, or nullptr.
    static engine::GameObject* At(int column, int row) {
        return Matrix::unitList[row][column].Get();
    }
    static bool ActiveAt(int column, int row) {
        engine::GameObject* o = At(column, row);
        return o != nullptr && o->activeSelf();
    }
    template <class T>
    static T* UnitAt(int column, int row) {
        engine::GameObject* o = At(column, row);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }

    // The hero's step as the mover tells the window about it.
    void Step(GameTag::Direction dir) {
        using D = GameTag::Direction;
        const bool left = dir == D::Left || dir == D::LeftDown || dir == D::LeftUp;
        const bool right = dir == D::Right || dir == D::RightDown || dir == D::RightUp;
        const bool up = dir == D::Up || dir == D::LeftUp || dir == D::RightUp;
        const bool down = dir == D::Down || dir == D::LeftDown || dir == D::RightDown;
        Matrix::playerXIdx += right ? 1 : left ? -1 : 0;
        Matrix::playerYIdx += down ? 1 : up ? -1 : 0;
        const bool diagonal = (left || right) && (up || down);
        if (!diagonal) {
            spawner().Spawn(dir);
            spawner().Disspawn(dir);
            return;
        }
        const D h = left ? D::Left : D::Right;
        const D v = up ? D::Up : D::Down;
        spawner().Spawn(h);
        spawner().Spawn(v);
        spawner().Disspawn(h);
        spawner().Disspawn(v);
    }

    engine::Runtime runtime;
    StageManager* stages = nullptr;
    PlayerHeath* health = nullptr;
};

inline std::vector<std::unique_ptr<MapData>> Maps(std::unique_ptr<MapData> stage0,
                                                  std::unique_ptr<MapData> stage1 = nullptr) {
    std::vector<std::unique_ptr<MapData>> maps;
    maps.push_back(std::move(stage0));
    if (stage1) {
        maps.push_back(std::move(stage1));
    }
    return maps;
}

}  // namespace dw::testing
