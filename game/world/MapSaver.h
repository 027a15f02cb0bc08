#pragma once

#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "game/world/Matrix.h"

namespace dw {

// Remembers across runs every staged-map cell whose code changed in play.
// Each cell is saved on its own, the moment it changes, under the key
// "<stage>_<row>_<column>" with the grid's cell code as an int; a saved
// code replaces the built-in one when the map is built again.
class MapSaver : public Matrix {
public:
    // The registered saver: the first one while none is alive.
    inline static engine::Ref<MapSaver> instance;

    // The cell key: stage, row and column in plain decimal, joined by "_".
    static std::string CellKey(int stage, int yIdx, int xIdx);
    // Whether a save key has the cell key's form.
    static bool IsCellKey(std::string_view key);
    // Whether a save key is a stage's map-paper flags ("MapPaperBools" and
    // the stage number).
    static bool IsMapPaperKey(std::string_view key);
    // The map-paper piece a cell belongs to, with the halves of the map's
    // height and width taken by integer division: 0 top-left, 1 top-right,
    // 2 bottom-left, 3 bottom-right.
    static int MapPaperQuarter(int yIdx, int xIdx, int height, int width);

    // All four take the column, the row and the stage, in that order.
    // Writes the grid's current code of the cell.
    void Save(int xIdx, int yIdx, int stage);
    // Puts a saved code back into the grid; a cell without a key keeps its
    // code. A saved value that is no cell code (0 to 42) is logged and
    // treated as absent.
    void Load(int xIdx, int yIdx, int stage);
    void Remove(int xIdx, int yIdx, int stage);
    bool IsDone(int xIdx, int yIdx, int stage) const;
    // Deletes the saved cells of every stage and the map-paper flags.
    void ResetMap();

    void Awake() override;

private:
    static bool OnGrid(int xIdx, int yIdx, std::string_view what);
};

}  // namespace dw
