/*
 * Lays the endless map row by row and takes old rows away again, keeping two grids in step: one of
 * objects, one of cell codes. Awake sizes the grids and makes the pools before it lays the first
 * rows, which need both. After that SpawnMap turns one chunk row into placed objects, and
 * SetMapData records each of them in the grids and in its unit's cell list. RemoveMap and the
 * single-unit calls use those lists to empty the cells again. Between steps, Update prepares
 * monster copies by reading the chunk row that SpawnMap will lay next.
 */
#include "game/world/InfinityMapSpawner.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/MapNameEffect.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/StageManager.h"
#include "game/world/UnitCodeParser.h"
#include "game/world/UnitFootprintTable.h"
#include "game/world/UnitObject.h"

namespace dw {
namespace {

using Kind = GameTag::UnitType;

constexpr int kEmpty = static_cast<int>(Kind::Empty);
constexpr int kPlayer = static_cast<int>(Kind::Player);
// Codes below this are monsters: fresh copies, destroyed when removed.
constexpr int kFirstPooled = static_cast<int>(Kind::RewardBox);
// Rows 0 to 8: the hero's own row at the start and the eight below him.
constexpr int kStartRows = 9;

// Column first, as in Position; the grids are indexed the other way round, row first.
std::string CellName(int column, int row) {
    return std::to_string(column) + "," + std::to_string(row);
}

}  // namespace

// The names double as pool keys, so MakePool and Spawn must both take them from unitNames. A count
// left at 0 means that no pool is made for that kind.
InfinityMapSpawner::InfinityMapSpawner() : unitData(UnitFootprintTable::Make()) {
    for (int i = 0; i < kUnitKinds; ++i) {
        unitNames[static_cast<std::size_t>(i)] = std::string(GameTag::Name(static_cast<Kind>(i)));
    }
    unitCount[static_cast<std::size_t>(Kind::Soil)] = 50;
    unitCount[static_cast<std::size_t>(Kind::Column)] = 30;
    unitCount[static_cast<std::size_t>(Kind::Stone)] = 100;
}

float InfinityMapSpawner::CellSize() const {
    const BalanceManager* balance = BalanceManager::instance.Get();
    // Without the tuning values the map falls back to the base cell size. The size is read on
    // every call, while startXPos is worked out once in Awake, so a change during a run would pull
    // the columns out of line.
    return balance != nullptr ? balance->moveValue : oneUnitSize;
}

void InfinityMapSpawner::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    if (InfinityPedometer::instance.Get() == nullptr) {
        engine::Log::Error("map",
                           "the endless map started before the metre counter; rows are laid but "
                           "never cleared");
    }
    // The hero starts in the middle one of the nine columns, on the top row.
    playerXIdx = 4;
    playerYIdx = 0;
    SetMapHeight(kMapHeight);
    SetMapWidth(kMapWidth);
    unitList = Grid2D<engine::Ref<engine::GameObject>>(kMapHeight, kMapWidth);
    unitStateList = Grid2D<int>(kMapHeight, kMapWidth, 0);
    topPatternIdx = 0;
    currentPatternIdx = 0;
    totalSpawnIdx = 0;
    // Puts column 4 at x 0: with cells of 1.5, column 0 lies at -6 and column 4 at -6 + 4 x 1.5 =
    // 0.
    startXPos = -4 * CellSize();

    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        for (std::size_t i = 0; i < unitCount.size(); ++i) {
            if (unitCount[i] != 0) {
                pools->MakePool(unitNames[i], unitPrefab[i], unitCount[i]);
            }
        }
    } else {
        engine::Log::Error("map", "no pool manager; the endless map lays no soil or stone");
    }
    SpawnFirstPattern();
    if (MapNameEffect* banner = MapNameEffect::instance.Get()) {
        banner->DoAnim(StageManager::currentStage());
    }
}

void InfinityMapSpawner::InitMap() {
    // Neither the grids nor the row counters are reset, so the nine rows go below those already
    // laid.
    SpawnFirstPattern();
}

void InfinityMapSpawner::SpawnFirstPattern() {
    if (firstPatterns.empty()) {
        engine::Log::Error("map", "no endless start chunk; the run starts on a drawn chunk");
        currentPattern = BringPattern();
    } else {
        const int pick = engine::Random::Range(0, static_cast<int>(firstPatterns.size()));
        currentPattern = firstPatterns[static_cast<std::size_t>(pick)]->GetData();
    }
    currentPatternIdx = 0;
    // A start chunk shorter than this runs on into drawn ones: with six rows, grid rows 6 to 8
    // come from the next chunk. What is left of a longer one is laid by later steps.
    for (int i = 0; i < kStartRows; ++i) {
        SpawnMap();
    }
    // The first step may come before any frame has made its row's copies.
    MakeNextRowCopies(kMapWidth);
}

const InfinityMapSpawner::Patterns* InfinityMapSpawner::GroupOf(Type type) const {
    switch (type) {
        case Type::Boss:
            return &bossPatterns;
        case Type::Potion:
            return &potionPatterns;
        case Type::Basic:
            break;
    }
    return &basicPatterns;
}

Grid2D<int> InfinityMapSpawner::BringPattern() {
    const float r = engine::Random::Range(0.0f, 100.0f);
    // Stays Basic when there is no ratio table or when the draw lies above the sum of all ratios.
    Type type = Type::Basic;
    if (const BalanceManager* balance = BalanceManager::instance.Get()) {
        float sum = 0;
        const auto& ratios = balance->infinityPatternSpawnRatios;
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            // Running sum over percentages: with ratios 70, 20 and 10, a draw of 85 passes 70 and
            // stops at 90, so it picks entry 1, Boss.
            sum += ratios[i];
            if (r <= sum) {
                // An entry past the three groups counts as basic.
                type = i <= static_cast<std::size_t>(Type::Potion) ? static_cast<Type>(i)
                                                                   : Type::Basic;
                break;
            }
        }
    }
    const Patterns* group = GroupOf(type);
    // A drawn group without chunks is replaced by the basic one, which may be empty as well; hence
    // the second check.
    if (group->empty()) {
        group = &basicPatterns;
    }
    if (group->empty()) {
        // Nothing to draw from: one open row keeps the run going.
        engine::Log::Error("map", "no endless chunk to draw; an empty row is laid");
        // One real row, not an empty grid, so SpawnMap has something to lay and then draws again.
        return Grid2D<int>(1, kMapWidth, kEmpty);
    }
    const int pick = engine::Random::Range(0, static_cast<int>(group->size()));
    return (*group)[static_cast<std::size_t>(pick)]->GetData();
}

void InfinityMapSpawner::EnsureRows(int rows) {
    // `rows` is a count, not an index: laying row 3000 asks for 3001.
    if (rows <= unitStateList.rows()) {
        return;
    }
    // Both grids grow with the same arguments so that a row number means the same row in each. New
    // code cells start at 0, which says nothing about a row until SpawnMap has laid it.
    unitList.GrowRows(rows, topPatternIdx);
    unitStateList.GrowRows(rows, topPatternIdx, 0);
    SetMapHeight(unitStateList.rows());
}

engine::Vec2 InfinityMapSpawner::UnitPosition(int column, int row,
                                              const Unit& /*footprint*/) const {
    const float cell = CellSize();
    // Rows count downwards while world y points up, hence the minus. With cells of 2, column 6 of
    // row 3 lies at (-8 + 12, -6) = (4, -6).
    return {startXPos + cell * static_cast<float>(column), -cell * static_cast<float>(row)};
}

// The kind must lie within 0 to kUnitKinds - 1, which SpawnMap checks beforehand. A null result
// tells it to leave the cell Empty.
engine::GameObject* InfinityMapSpawner::PlaceCopy(int kind, int column, int row) {
    const std::size_t k = static_cast<std::size_t>(kind);
    const engine::Vec2 at = UnitPosition(column, row, unitData[k]);
    engine::GameObject* copy = nullptr;
    if (kind >= kFirstPooled) {
        if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
            copy = pools->Spawn(unitNames[k], at);
        }
    } else if (unitPrefab[k].build) {
        copy = &FreshCopy(kind);
        copy->transform().SetPosition({at.x, at.y, 0});
        copy->transform().SetEulerAngles({0, 0, 0});
        // Activated last, because a copy's set-up runs at its first activation and should find the
        // copy in its final place.
        copy->SetActive(true);
    }
    // The mark is never taken back, so a pool that runs dry now and then is reported for its first
    // failed cell only.
    if (copy == nullptr && !reported_.test(k)) {
        reported_.set(k);
        engine::Log::Error("map", "no " + unitNames[k] + " to place at " + CellName(column, row) +
                                      "; such cells stay Empty");
    }
    return copy;
}

engine::GameObject& InfinityMapSpawner::FreshCopy(int kind) {
    auto& stock = ready_[static_cast<std::size_t>(kind)];
    while (!stock.empty()) {
        engine::GameObject* copy = stock.back().Get();
        // Taken off the stock before it is tested, so no copy is handed out twice and references
        // to vanished copies drop out on the way.
        stock.pop_back();
        if (copy != nullptr && !copy->destroyRequested()) {
            return *copy;
        }
    }
    return runtime().Instantiate(unitPrefab[static_cast<std::size_t>(kind)]);
}

void InfinityMapSpawner::Update() {
    // Spreads the cost over frames. If the step comes before all copies are ready, FreshCopy makes
    // the remaining ones on the spot.
    MakeNextRowCopies(kCopiesPerFrame);
}

void InfinityMapSpawner::MakeNextRowCopies(int most) {
    // Reading the row ahead works because SpawnMap draws a new chunk as soon as the old one is
    // used up, so these indices already point at the row to come.
    if (currentPatternIdx >= currentPattern.rows() || currentPattern.columns() == 0) {
        return;
    }
    // The monsters the next row will place: one per anchor, none where a
    // unit from the row above already reaches down.
    std::array<int, kFirstPooled> wanted{};
    const auto codes = currentPattern[currentPatternIdx];
    const int row = totalSpawnIdx;
    for (int column = 0; column < static_cast<int>(codes.size()); ++column) {
        const int kind = codes[static_cast<std::size_t>(column)];
        // Contains is asked first because the next row may not exist in the grid yet: SpawnMap
        // extends it only when it lays that row.
        if (kind < 0 || kind >= kFirstPooled ||
            (unitList.Contains(row, column) && unitList[row][column])) {
            continue;
        }
        ++wanted[static_cast<std::size_t>(kind)];
        // Skips the other cells of a wide unit. With xLength 3 at column 2, the loop goes on at
        // column 5, just as SpawnMap will find columns 3 and 4 covered.
        column += unitData[static_cast<std::size_t>(kind)].xLength - 1;
    }
    // Counts across all kinds, so `most` limits the whole call. If a row wants three copies of one
    // kind and none is ready, a limit of 2 makes two in one frame, one in the next and then none.
    int made = 0;
    for (int kind = 0; kind < kFirstPooled && made < most; ++kind) {
        const std::size_t k = static_cast<std::size_t>(kind);
        if (!unitPrefab[k].build) {
            continue;
        }
        auto& stock = ready_[k];
        // References to vanished copies would count as ready in the size test below and leave the
        // row short.
        std::erase_if(stock, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
        while (static_cast<int>(stock.size()) < wanted[k] && made < most) {
            engine::GameObject& copy = runtime().Instantiate(unitPrefab[k]);
            copy.SetActive(false);
            // Placing and clearing the copy look its unit up; asked here,
            // between steps, the object keeps the answer for them.
            copy.GetComponent<UnitObject>();
            stock.push_back(copy.ref());
            ++made;
        }
    }
}

void InfinityMapSpawner::SpawnMap() {
    // Catches a chunk without rows or columns; one that was merely used up has already been
    // replaced at the end of the previous call.
    if (currentPatternIdx >= currentPattern.rows() || currentPattern.columns() == 0) {
        currentPattern = BringPattern();
        currentPatternIdx = 0;
    }
    const int row = totalSpawnIdx;
    // Must come before any cell of this row is read.
    EnsureRows(row + 1);
    const int chunkRow = currentPatternIdx;
    // A wider chunk is cut at nine columns and a narrower one is filled up with Empty: with seven
    // columns, cells 7 and 8 stay open.
    const int columns = std::min(kMapWidth, currentPattern.columns());
    for (int column = 0; column < kMapWidth; ++column) {
        // A unit anchored in an earlier row already covers this cell.
        if (unitList[row][column]) {
            continue;
        }
        const int kind = column < columns ? currentPattern[chunkRow][column] : kEmpty;
        // Both codes are recorded without an object, so the hero's cell is known to the grid
        // although nothing is placed there.
        if (kind == kEmpty || kind == kPlayer) {
            unitStateList[row][column] = kind;
            continue;
        }
        engine::GameObject* copy = nullptr;
        // A chunk code outside the tables places nothing and ends up as Empty below.
        if (kind >= 0 && kind < kUnitKinds) {
            copy = PlaceCopy(kind, column, row);
        }
        if (copy == nullptr) {
            unitStateList[row][column] = kEmpty;
            continue;
        }
        // Fills the whole footprint, including cells still to come. A 2 x 2 unit at column 3 also
        // takes column 4 and both cells of the next row, and the check at the top of the loop then
        // skips their chunk codes. The call may extend the grids in mid-row, so no view of a row
        // is kept across it.
        SetMapData(kind, column, row, *copy);
    }
    ++currentPatternIdx;
    ++totalSpawnIdx;
    // Drawn now and not at the next step, so that MakeNextRowCopies can see the coming row in the
    // frames between.
    if (currentPatternIdx >= currentPattern.rows()) {
        currentPattern = BringPattern();
        currentPatternIdx = 0;
    }
}

void InfinityMapSpawner::SetMapData(int index, int xIdx, int yIdx, engine::GameObject& obj) {
    if (index < 0 || index >= kUnitKinds) {
        return;
    }
    obj.transform().SetParent(nullptr, true);
    const Unit& footprint = unitData[static_cast<std::size_t>(index)];
    // A tall unit can reach below the last row: yLength 2 at row 2999 needs 3001 rows.
    EnsureRows(yIdx + footprint.yLength);
    UnitObject* unit = obj.GetComponent<UnitObject>();
    if (unit != nullptr) {
        // A pooled object comes back with the cells of its previous place; left in the list, they
        // would be emptied when this unit is removed.
        unit->posList().clear();
    }
    for (int j = 0; j < footprint.yLength; ++j) {
        for (int i = 0; i < footprint.xLength; ++i) {
            const int row = yIdx + j;
            const int column = xIdx + i;
            // EnsureRows has made room downwards, so this catches units that stick out sideways,
            // such as xLength 2 at column 8. Dropped cells don't enter the unit's list either.
            if (!unitList.Contains(row, column)) {
                engine::Log::Error("map", unitNames[static_cast<std::size_t>(index)] + " at " +
                                              CellName(xIdx, yIdx) +
                                              " reaches off the map; that part is dropped");
                continue;
            }
            unitList[row][column] = obj.ref();
            unitStateList[row][column] = index;
            if (unit != nullptr) {
                unit->posList().emplace_back(column, row);
            }
        }
    }
}

void InfinityMapSpawner::RemoveMap() {
    const InfinityPedometer* counter = InfinityPedometer::instance.Get();
    // Without the counter nothing is ever cleared. Otherwise each call clears one row at most, so
    // it has to be called once per downward step to keep pace with SpawnMap.
    if (counter == nullptr || counter->currentScore() < minMoveCountForRemoving) {
        return;
    }
    const int row = topPatternIdx;
    // Never past the rows laid so far.
    if (row >= totalSpawnIdx) {
        return;
    }
    if (unitList.Contains(row, 0)) {
        ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
        for (int column = 0; column < kMapWidth; ++column) {
            engine::GameObject* obj = unitList[row][column].Get();
            if (obj == nullptr) {
                continue;
            }
            // The unit's own list, read in full before the object goes.
            std::vector<Position>& cells = removedCells_;
            cells.clear();
            if (const UnitObject* unit = obj->GetComponent<UnitObject>();
                unit != nullptr && !unit->posList().empty()) {
                cells.assign(unit->posList().begin(), unit->posList().end());
            } else {
                // An object without a cell list is taken to fill just the cell it was found in.
                cells.emplace_back(column, row);
            }
            // Goes by the code the cell has now, which ChangeUnit may have replaced since the
            // object was placed. A monster under a pooled code takes the second branch and is
            // destroyed there if it is still active afterwards.
            if (unitStateList[row][column] < kFirstPooled) {
                if (!obj->destroyRequested()) {
                    runtime().Destroy(*obj);
                }
            } else {
                if (pools != nullptr) {
                    pools->Disspawn(*obj);
                }
                // A copy no pool made would stay in the scene with no cell.
                if (obj->activeSelf() && !obj->destroyRequested()) {
                    runtime().Destroy(*obj);
                }
            }
            // Also empties the cells that a tall unit has in lower rows, so clearing those rows
            // later doesn't meet the same object again.
            ClearCells(cells);
            // A stale list may have missed this very cell.
            unitList[row][column].Reset();
            unitStateList[row][column] = kEmpty;
        }
    }
    // Moves on even if the row held nothing. From here on EnsureRows may reuse the row's storage,
    // so nothing may read it any more.
    ++topPatternIdx;
}

// Doesn't ask which object a cell holds, so callers must pass only cells that belong to the unit
// being removed. Cells outside the grid are skipped.
void InfinityMapSpawner::ClearCells(std::span<const Position> cells) {
    for (const Position& cell : cells) {
        if (!unitStateList.Contains(cell.yIdx, cell.xIdx)) {
            continue;
        }
        unitList[cell.yIdx][cell.xIdx].Reset();
        unitStateList[cell.yIdx][cell.xIdx] = kEmpty;
    }
}

void InfinityMapSpawner::RemoveUnit(std::span<const Position> posList, engine::GameObject& obj) {
    // The list is often the unit's own: copied before the object is touched.
    const std::vector<Position> cells(posList.begin(), posList.end());
    // The cells let go before the object does, so the grid never points at one that waits in its
    // pool for reuse.
    ClearCells(cells);
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Disspawn(obj);
    }
    // Still being active means that no pool took the object back, or that there is no pool
    // manager.
    if (obj.activeSelf() && !obj.destroyRequested()) {
        runtime().Destroy(obj);
    }
}

void InfinityMapSpawner::DestoryUnit(std::span<const Position> posList, engine::GameObject& obj) {
    // Copied for the same reason as in RemoveUnit: the span may view the unit's own list.
    const std::vector<Position> cells(posList.begin(), posList.end());
    ClearCells(cells);
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        // The pool manager is told while the object still exists. Destruction follows whether or
        // not it is active, unlike in RemoveUnit.
        pools->Remove(obj);
    }
    if (!obj.destroyRequested()) {
        runtime().Destroy(obj);
    }
}

void InfinityMapSpawner::ChangeUnit(std::span<const Position> posList, int targetIdx) {
    for (const Position& cell : posList) {
        if (unitStateList.Contains(cell.yIdx, cell.xIdx)) {
            // Changes only the code, not the object or its cell list. The new code also decides
            // later how RemoveMap disposes of the object, and it is stored without a range check.
            unitStateList[cell.yIdx][cell.xIdx] = targetIdx;
        }
    }
}

}  // namespace dw
