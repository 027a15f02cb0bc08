#pragma once

#include <string>
#include <vector>

#include "game/world/Grid2D.h"
#include "game/world/JewerlySpawnData.h"

namespace dw {

// One built-in staged map. Each map is a subclass whose constructor fills
// these fields; nothing changes them afterwards.
class MapData {
public:
    virtual ~MapData() = default;

    // Design code of every cell, [row][column]; row 0 is the entry row.
    Grid2D<int> data;
    // Side of the square grid. The staged spawner takes sizeX as the number
    // of rows and sizeY as the number of columns; the hero starts at column
    // sizeX / 2 - 1 of row 0.
    int sizeX = 0;
    int sizeY = 0;
    // Stage index, 0 (tutorial) to 5.
    int num = 0;
    // Internal name; the player sees the localised map name instead.
    std::string name;
    // Ascending band limits: row r lies in band 1 + (lines smaller than r).
    std::vector<int> difficultyLines;
    // One jewel mix per band, entry b - 1 for band b.
    std::vector<JewerlySpawnData> jewerlySpawnDatas;
    // World size given to the background picture's renderer.
    float xBgLength = 0;
    float yBgLength = 0;

    // Stone plates that clear the map.
    int stonePlateCount() const { return stonePlateCount_; }
    // Informational only; nothing in play reads it.
    int mapPaperCount() const { return mapPaperCount_; }

protected:
    MapData() = default;
    void SetStonePlateCount(int value) { stonePlateCount_ = value; }
    void SetMapPaperCount(int value) { mapPaperCount_ = value; }

private:
    int stonePlateCount_ = 0;
    int mapPaperCount_ = 0;
};

}  // namespace dw
