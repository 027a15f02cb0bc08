#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"
#include "game/world/Unit.h"

namespace dw {

// Builds the staged map when the staged game scene starts and keeps the
// activity window around the hero during the run.
//
// The whole map is created at start, one pooled object per unit, each placed
// inactive at its cell; only the objects within xDistance columns and
// yDistance rows of the hero are active, so only those run and draw. Each
// hero step activates the line that enters the window and deactivates the
// line that leaves it (the hero's mover calls Spawn and Disspawn after it
// has moved the hero's cell, so the window arithmetic uses the new cell).
//
// It is also the one way map occupants leave the grid or change their cell
// code during a run, and every such change is saved at once.
//
// Start-up needs, already registered: the pool manager, the code parser,
// the map saver, the map-name banner, and from the lobby the stage manager
// (current stage chosen) and the tuning values.
class MatrixSpawner : public Matrix {
public:
    static constexpr int kUnitKinds = 40;

    // The registered spawner: the first one while none is alive.
    inline static engine::Ref<MatrixSpawner> instance;

    // Per cell code 0 to 39: the pool key (the code's name), the footprint
    // and the template (scene data).
    std::array<std::string, kUnitKinds> unitNames;
    std::array<Unit, kUnitKinds> unitData;
    std::array<engine::Template, kUnitKinds> unitPrefab;
    // The map's background (scene data); sized to the map at start.
    engine::Ref<engine::SpriteRenderer> bgSr;
    // Per cell code: the cells of that code in the map being built, then
    // (after start-up step 7) the number of units of that kind.
    std::array<int, kUnitKinds> unitCount{};
    int currentSpawnHeight = 0;

    MatrixSpawner();

    // Activates the line that has just entered the window; only Left,
    // Right, Up and Down are lines, any other value does nothing.
    void Spawn(GameTag::Direction dir);
    // Deactivates the line that has just left the window; same directions.
    void Disspawn(GameTag::Direction dir);
    // Activate or deactivate the object on one cell; cells off the grid,
    // without an object or already in that state are left alone.
    void SpawnUnit(int xIdx, int yIdx);
    void DisspawnUnit(int xIdx, int yIdx);

    // Records a placed object on every cell of the footprint of code index
    // anchored at (xIdx, yIdx), and appends those cells, in reading order,
    // to its unit's covered-cell list.
    void SetMapData(int index, int xIdx, int yIdx, engine::GameObject& obj);
    // The occupant is gone: its cells lose the object, become SoilEmpty and
    // are saved; then the object is destroyed through its pool.
    void RemoveUnit(std::span<const Position> posList, engine::GameObject& obj);
    // As RemoveUnit for the object on the first cell, without saving: the
    // change lasts for this run only.
    void RemoveUnitWithOutSave(std::span<const Position> posList);
    // Every cell takes the code targetIdx and is saved; the object stays.
    void ChangeUnit(std::span<const Position> posList, int targetIdx);

    // The start-up: grid, saved cells, regrowth, pools, placement, banner.
    void Awake() override;

private:
    void BuildCellCodes();
    void ApplySavedCellsAndRegrow();
    void MakePools();
    void PlaceUnits();
    // SpawnUnit or DisspawnUnit over a column or a row segment.
    void VisitColumn(int column, int fromRow, int toRow, bool activate);
    void VisitRow(int row, int fromColumn, int toColumn, bool activate);
    void SaveCell(const Position& cell) const;
};

}  // namespace dw
