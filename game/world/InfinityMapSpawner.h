#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "game/world/Grid2D.h"
#include "game/world/InfinityPattern.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"
#include "game/world/Unit.h"

namespace dw {

// Builds the endless map as the hero digs down: nine columns, rows laid one
// at a time from chunks (InfinityPattern), first a start chunk and then
// chunks drawn by the group ratios of the tuning values. Only the rows from
// five above the hero to eight below him hold objects: each downward step
// lays one row at the bottom and, from the sixth metre on, clears the oldest
// row at the top.
//
// Rows keep their absolute numbers for the whole run (world y, the hero's
// row, the metres). The grid is 3000 rows deep as the run starts; a run
// that goes deeper extends it, reusing the storage of rows already cleared,
// so the memory stays flat however deep the hero goes.
//
// Monsters (cell codes 0 to 13) are fresh copies of their templates,
// destroyed when they die or their row is cleared; every other placed kind
// comes from a fixed pool made at start-up and goes back to it. A code with
// no template, no pool or an empty pool leaves its cell Empty.
//
// A monster copy is costly to make (its parts, bar, animator and bodies), so
// the frames between two steps make, inactive, the copies the next row will
// need; the step only places and activates them. A copy's set-up runs at its
// first activation, so one made early is the same as one made on the spot.
//
// Start-up needs, already registered: the pool manager, the code parser and
// the metre counter; the map-name banner if the scene has one.
class InfinityMapSpawner : public Matrix {
public:
    static constexpr int kUnitKinds = 40;
    static constexpr int kMapWidth = 9;
    static constexpr int kMapHeight = 3000;
    // The metres from which a downward step clears the oldest row.
    static constexpr int minMoveCountForRemoving = 6;
    // Monster copies made ahead per frame, at most.
    static constexpr int kCopiesPerFrame = 2;

    // The chunk groups in the order of the ratio table.
    enum class Type { Basic, Boss, Potion };

    using Patterns = std::vector<std::unique_ptr<InfinityPattern>>;

    // The registered spawner: the first one while none is alive.
    inline static engine::Ref<InfinityMapSpawner> instance;

    // Per cell code 0 to 39: the pool key (the code's name), the footprint,
    // the pool size (Soil 50, Column 30, Stone 100, none for the rest) and
    // the template (scene data).
    std::array<std::string, kUnitKinds> unitNames;
    std::array<Unit, kUnitKinds> unitData;
    std::array<int, kUnitKinds> unitCount{};
    std::array<engine::Template, kUnitKinds> unitPrefab;

    // The built-in chunks by group (scene data: the chunks are content).
    Patterns firstPatterns;
    Patterns basicPatterns;
    Patterns bossPatterns;
    Patterns potionPatterns;

    // The decoded chunk the next row comes from, and its next row.
    Grid2D<int> currentPattern;
    int currentPatternIdx = 0;
    // The next grid row to lay, and the oldest row still holding objects.
    int totalSpawnIdx = 0;
    int topPatternIdx = 0;
    // World x of column 0.
    float startXPos = 0;

    InfinityMapSpawner();

    // Lays grid row totalSpawnIdx from the current chunk, drawing the next
    // chunk as soon as this one is used up.
    void SpawnMap();
    // Clears row topPatternIdx once the run has minMoveCountForRemoving
    // metres: monsters are destroyed, pooled kinds go back to their pools,
    // and every cell of each removed unit becomes Empty.
    void RemoveMap();
    // The listed cells lose their object and become Empty; obj goes back to
    // its pool (an object no pool made is destroyed instead).
    void RemoveUnit(std::span<const Position> posList, engine::GameObject& obj);
    // The listed cells lose their object and become Empty; obj is destroyed.
    void DestoryUnit(std::span<const Position> posList, engine::GameObject& obj);
    // Every listed cell takes the code targetIdx; the objects stay.
    void ChangeUnit(std::span<const Position> posList, int targetIdx);
    // Records a placed object on every cell of the footprint of code index
    // anchored at (xIdx, yIdx) and makes those cells its unit's cell list.
    void SetMapData(int index, int xIdx, int yIdx, engine::GameObject& obj);
    // Draws a chunk group by the ratio table, then a chunk of it, and
    // returns its decoded copy.
    Grid2D<int> BringPattern();
    // Draws a start chunk and lays the first nine rows.
    void SpawnFirstPattern();
    // As the start-up's first chunk.
    void InitMap();

    // Where a unit of `footprint` anchored at (column, row) is created:
    // that cell's world position (column 4 at x 0, row 0 at y 0), whatever
    // the footprint. A unit of several cells moves its own look from there.
    engine::Vec2 UnitPosition(int column, int row, const Unit& footprint) const;

    void Awake() override;
    // Makes ahead the monster copies of the next row to lay.
    void Update() override;

private:
    // Makes sure the grid holds `rows` rows, extending it over the storage
    // of rows already cleared.
    void EnsureRows(int rows);
    void ClearCells(std::span<const Position> cells);
    engine::GameObject* PlaceCopy(int kind, int column, int row);
    // A fresh, never activated copy of monster template `kind`: one made
    // ahead if there is one, else one made now.
    engine::GameObject& FreshCopy(int kind);
    // Makes up to `most` of the next row's monster copies ahead, inactive.
    void MakeNextRowCopies(int most);
    const Patterns* GroupOf(Type type) const;
    float CellSize() const;

    // Kinds whose missing template or pool has been reported, so a run
    // logs each fault once.
    std::bitset<kUnitKinds> reported_;
    // Monster copies made ahead, inactive, by cell code.
    std::array<std::vector<engine::Ref<engine::GameObject>>, kUnitKinds> ready_;
    // The cells of the unit RemoveMap is clearing, kept between rows.
    std::vector<Position> removedCells_;
};

}  // namespace dw
