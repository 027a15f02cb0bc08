#include "game/world/MatrixSpawner.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/world/BalanceManager.h"
#include "game/world/MapData.h"
#include "game/world/MapNameEffect.h"
#include "game/world/MapSaver.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/StageManager.h"
#include "game/world/UnitCodeParser.h"
#include "game/world/UnitFootprintTable.h"
#include "game/world/UnitObject.h"

namespace dw {
namespace {

constexpr int kEmpty = static_cast<int>(GameTag::UnitType::Empty);
constexpr int kPlayer = static_cast<int>(GameTag::UnitType::Player);
constexpr int kSoilEmpty = static_cast<int>(GameTag::UnitType::SoilEmpty);
constexpr int kSoil = static_cast<int>(GameTag::UnitType::Soil);

bool HoldsObject(int code) {
    return code >= 0 && code < MatrixSpawner::kUnitKinds;
}

// The cells of a stage that have a saved code, marked in a grid of the
// map's size: one pass over the store instead of a look-up for each of the
// ten thousand cells of a large map, most of which have nothing saved.
Grid2D<std::uint8_t> SavedCellsOf(int stage, int rows, int columns) {
    Grid2D<std::uint8_t> saved(rows, columns, 0);
    const std::string prefix = std::to_string(stage) + "_";
    for (const auto& entry : engine::PlayerPrefs::Store().All()) {
        const std::string& key = entry.first;
        if (!key.starts_with(prefix) || !MapSaver::IsCellKey(key)) {
            continue;
        }
        const char* first = key.data() + prefix.size();
        const char* end = key.data() + key.size();
        int row = -1;
        int column = -1;
        const auto [rowEnd, rowError] = std::from_chars(first, end, row);
        if (rowError != std::errc() || rowEnd == end) {
            continue;
        }
        const auto [columnEnd, columnError] = std::from_chars(rowEnd + 1, end, column);
        // Only the key the saver itself would write counts ("1_07_3" does not).
        if (columnError != std::errc() || columnEnd != end || !saved.Contains(row, column) ||
            MapSaver::CellKey(stage, row, column) != key) {
            continue;
        }
        saved[row][column] = 1;
    }
    return saved;
}

// Every cell of the footprint anchored at (x, y) lies on the map, holds
// the unit's code and has no object yet.
bool FootprintFits(int code, int x, int y, const Unit& footprint) {
    for (int j = 0; j < footprint.yLength; ++j) {
        for (int k = 0; k < footprint.xLength; ++k) {
            const int row = y + j;
            const int column = x + k;
            if (!Matrix::unitStateList.Contains(row, column) ||
                Matrix::unitStateList[row][column] != code || Matrix::unitList[row][column]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

MatrixSpawner::MatrixSpawner() : unitData(UnitFootprintTable::Make()) {
    for (int i = 0; i < kUnitKinds; ++i) {
        unitNames[static_cast<std::size_t>(i)] =
            std::string(GameTag::Name(static_cast<GameTag::UnitType>(i)));
    }
}

void MatrixSpawner::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    StageManager* stages = StageManager::instance.Get();
    if (stages == nullptr || BalanceManager::instance.Get() == nullptr ||
        UnitCodeParser::instance.Get() == nullptr ||
        ObjectPoolingManager::instance.Get() == nullptr || MapSaver::instance.Get() == nullptr) {
        engine::Log::Error("map",
                           "the staged map needs the stage manager, the tuning values, the code "
                           "parser, the pools and the map saver before the spawner; nothing was "
                           "built");
        return;
    }
    const MapData& map = stages->GetMapData();
    SetMapHeight(map.sizeX);
    SetMapWidth(map.sizeY);
    if (engine::SpriteRenderer* bg = bgSr.Get()) {
        bg->size = {map.xBgLength, map.yBgLength};
    }
    BuildCellCodes();
    Refresh();
    ApplySavedCellsAndRegrow();
    for (std::size_t i = 0; i < unitCount.size(); ++i) {
        unitCount[i] /= unitData[i].xLength * unitData[i].yLength;
    }
    MakePools();
    PlaceUnits();
    if (MapNameEffect* banner = MapNameEffect::instance.Get()) {
        banner->DoAnim(StageManager::currentStage());
    }
}

void MatrixSpawner::BuildCellCodes() {
    const MapData& map = StageManager::instance->GetMapData();
    unitStateList = Grid2D<int>(mapHeight(), mapWidth(), kEmpty);
    const UnitCodeParser& parser = *UnitCodeParser::instance;
    for (int y = 0; y < mapHeight(); ++y) {
        for (int x = 0; x < mapWidth(); ++x) {
            // A map record whose data is smaller than its size leaves the
            // rest of the grid empty rather than reading past its end.
            if (map.data.Contains(y, x)) {
                unitStateList[y][x] = parser.GetResult(map.data[y][x]);
            }
        }
    }
}

void MatrixSpawner::ApplySavedCellsAndRegrow() {
    const int stage = StageManager::currentStage();
    const BalanceManager& tuning = *BalanceManager::instance;
    // Replaying an older stage regrows more of what was dug, so a cleared
    // map fills up again over visits.
    const float threshold = StageManager::instance->IsLastestStage()
                                ? tuning.maxStageSoilReMakingRatio
                                : tuning.currentStageSoilReMakingRatio;
    MapSaver& saver = *MapSaver::instance;
    const Grid2D<std::uint8_t> saved = SavedCellsOf(stage, mapHeight(), mapWidth());
    for (int y = 0; y < mapHeight(); ++y) {
        for (int x = 0; x < mapWidth(); ++x) {
            // A cell without a saved code keeps the map's own.
            if (saved[y][x] != 0) {
                saver.Load(x, y, stage);
            }
            int& code = unitStateList[y][x];
            if (code == kSoilEmpty) {
                // The entry row stays open so the hero can always step in.
                if (y == 0) {
                    continue;
                }
                if (engine::Random::Range(0.0f, 100.0f) <= threshold) {
                    code = kSoil;
                    saver.Save(x, y, stage);
                } else {
                    continue;
                }
            }
            if (HoldsObject(code)) {
                ++unitCount[static_cast<std::size_t>(code)];
            }
        }
    }
}

void MatrixSpawner::MakePools() {
    ObjectPoolingManager& pools = *ObjectPoolingManager::instance;
    for (std::size_t i = 0; i < unitNames.size(); ++i) {
        pools.MakePool(unitNames[i], unitPrefab[i], unitCount[i]);
    }
}

void MatrixSpawner::PlaceUnits() {
    ObjectPoolingManager& pools = *ObjectPoolingManager::instance;
    const int px = playerXIdx;
    const int py = playerYIdx;
    currentXSpawnPos = firstXspawnPos();
    currentYSpawnPos = firstYSpawnPos;
    for (int y = 0; y < mapHeight(); ++y) {
        for (int x = 0; x < mapWidth(); ++x) {
            const int code = unitStateList[y][x];
            if (unitList[y][x] || code == kEmpty || code == kPlayer || code == kSoilEmpty) {
                continue;
            }
            if (!HoldsObject(code)) {
                continue;
            }
            const std::size_t kind = static_cast<std::size_t>(code);
            const Unit& footprint = unitData[kind];
            // A saved footprint that lost a cell (or runs off the map, or
            // into a unit placed before it) has no copy counted for it, so
            // it is left without an object rather than taking one meant
            // for a whole unit.
            if (!FootprintFits(code, x, y, footprint)) {
                engine::Log::Error("map", unitNames[kind] + " at " + std::to_string(x) + "," +
                                              std::to_string(y) +
                                              " does not fill its footprint; skipped");
                continue;
            }
            engine::GameObject* copy =
                pools.SetPosOnly(unitNames[kind], StagedUnitPosition(x, y, footprint));
            if (copy == nullptr) {
                engine::Log::Error("map", "no free " + unitNames[kind] + " for cell " +
                                              std::to_string(x) + "," + std::to_string(y) +
                                              "; the cell stays without its object");
                continue;
            }
            SetMapData(code, x, y, *copy);
            // Only the anchor decides: a wide unit whose anchor lies inside
            // starts active even if part of it reaches out of the window.
            if (x >= px - xDistance && x <= px + xDistance && y >= py - yDistance &&
                y <= py + yDistance) {
                copy->SetActive(true);
            }
        }
        currentXSpawnPos = firstXspawnPos();
        currentYSpawnPos -= oneUnitSize;
    }
}

void MatrixSpawner::SetMapData(int index, int xIdx, int yIdx, engine::GameObject& obj) {
    if (!HoldsObject(index)) {
        return;
    }
    const Unit& footprint = unitData[static_cast<std::size_t>(index)];
    UnitObject* unit = obj.GetComponent<UnitObject>();
    for (int j = 0; j < footprint.yLength; ++j) {
        for (int k = 0; k < footprint.xLength; ++k) {
            const int row = yIdx + j;
            const int column = xIdx + k;
            if (!unitList.Contains(row, column)) {
                engine::Log::Error("map", unitNames[static_cast<std::size_t>(index)] + " at " +
                                              std::to_string(xIdx) + "," + std::to_string(yIdx) +
                                              " reaches off the map; that part is dropped");
                continue;
            }
            unitList[row][column] = obj.ref();
            if (unit != nullptr) {
                unit->posList().emplace_back(column, row);
            }
        }
    }
}

void MatrixSpawner::SpawnUnit(int xIdx, int yIdx) {
    if (!unitList.Contains(yIdx, xIdx)) {
        return;
    }
    if (engine::GameObject* obj = unitList[yIdx][xIdx].Get(); obj && !obj->activeSelf()) {
        obj->SetActive(true);
    }
}

void MatrixSpawner::DisspawnUnit(int xIdx, int yIdx) {
    if (!unitList.Contains(yIdx, xIdx)) {
        return;
    }
    if (engine::GameObject* obj = unitList[yIdx][xIdx].Get(); obj && obj->activeSelf()) {
        obj->SetActive(false);
    }
}

void MatrixSpawner::VisitColumn(int column, int fromRow, int toRow, bool activate) {
    for (int row = fromRow; row <= toRow; ++row) {
        activate ? SpawnUnit(column, row) : DisspawnUnit(column, row);
    }
}

void MatrixSpawner::VisitRow(int row, int fromColumn, int toColumn, bool activate) {
    for (int column = fromColumn; column <= toColumn; ++column) {
        activate ? SpawnUnit(column, row) : DisspawnUnit(column, row);
    }
}

// The window reaches xDistance columns to each side and, once the hero has
// moved, yDistance - 1 rows above and yDistance rows below him: an upward
// step brings in the row yDistance - 1 above, a downward one the row
// yDistance below.
void MatrixSpawner::Spawn(GameTag::Direction dir) {
    const int px = playerXIdx;
    const int py = playerYIdx;
    switch (dir) {
        case GameTag::Direction::Left:
            VisitColumn(px - xDistance, py - yDistance, py + yDistance, true);
            break;
        case GameTag::Direction::Right:
            VisitColumn(px + xDistance, py - yDistance, py + yDistance, true);
            break;
        case GameTag::Direction::Up:
            VisitRow(py - (yDistance - 1), px - xDistance, px + xDistance, true);
            break;
        case GameTag::Direction::Down:
            VisitRow(py + yDistance, px - xDistance, px + xDistance, true);
            break;
        default:
            break;
    }
}

void MatrixSpawner::Disspawn(GameTag::Direction dir) {
    const int px = playerXIdx;
    const int py = playerYIdx;
    switch (dir) {
        case GameTag::Direction::Left:
            VisitColumn(px + xDistance + 1, py - yDistance, py + yDistance, false);
            break;
        case GameTag::Direction::Right:
            VisitColumn(px - xDistance - 1, py - yDistance, py + yDistance, false);
            break;
        case GameTag::Direction::Up:
            VisitRow(py + yDistance + 1, px - xDistance, px + xDistance, false);
            break;
        case GameTag::Direction::Down:
            VisitRow(py - yDistance, px - xDistance, px + xDistance, false);
            break;
        default:
            break;
    }
}

void MatrixSpawner::SaveCell(const Position& cell) const {
    if (MapSaver* saver = MapSaver::instance.Get()) {
        saver->Save(cell.xIdx, cell.yIdx, StageManager::currentStage());
    } else {
        engine::Log::Error("map", "no map saver; a changed cell is not saved");
    }
}

void MatrixSpawner::RemoveUnit(std::span<const Position> posList, engine::GameObject& obj) {
    // The list is often the unit's own, which lives until the end of the
    // frame, so it is read in full before the object is handed back.
    for (const Position& cell : posList) {
        if (!unitStateList.Contains(cell.yIdx, cell.xIdx)) {
            continue;
        }
        unitList[cell.yIdx][cell.xIdx].Reset();
        unitStateList[cell.yIdx][cell.xIdx] = kSoilEmpty;
        SaveCell(cell);
    }
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Remove(obj);
    }
    if (!obj.destroyRequested()) {
        runtime().Destroy(obj);
    }
}

void MatrixSpawner::RemoveUnitWithOutSave(std::span<const Position> posList) {
    if (posList.empty() || !unitList.Contains(posList.front().yIdx, posList.front().xIdx)) {
        return;
    }
    engine::GameObject* obj = unitList[posList.front().yIdx][posList.front().xIdx].Get();
    for (const Position& cell : posList) {
        if (!unitStateList.Contains(cell.yIdx, cell.xIdx)) {
            continue;
        }
        unitList[cell.yIdx][cell.xIdx].Reset();
        unitStateList[cell.yIdx][cell.xIdx] = kSoilEmpty;
    }
    if (obj == nullptr) {
        return;
    }
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Remove(*obj);
    }
    if (!obj->destroyRequested()) {
        runtime().Destroy(*obj);
    }
}

void MatrixSpawner::ChangeUnit(std::span<const Position> posList, int targetIdx) {
    for (const Position& cell : posList) {
        if (!unitStateList.Contains(cell.yIdx, cell.xIdx)) {
            continue;
        }
        unitStateList[cell.yIdx][cell.xIdx] = targetIdx;
        SaveCell(cell);
    }
}

}  // namespace dw
