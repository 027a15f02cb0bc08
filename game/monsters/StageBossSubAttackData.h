#pragma once

#include <cstdint>
#include <vector>

#include "game/world/Position.h"

namespace dw {

// The tables behind one stage's boss volleys: what a stage's
// StageBossSubAttack fills in when it is created. Cells are volley cells:
// GetTilePos puts column mapWidth / 2 at x 0, one column right of the
// staged layout's zero, so volley cell (x, y) falls on map column x - 1 of
// row y. The tables are written for that and must not be shifted.
struct StageBossSubAttackData {
    // An 8-bit tint, 0 to 255 per channel, as the projectiles' particles
    // take it.
    struct Color32 {
        std::uint8_t r = 255;
        std::uint8_t g = 255;
        std::uint8_t b = 255;
        std::uint8_t a = 255;
        bool operator==(const Color32&) const = default;
    };

    // The cell the fire balls are thrown from.
    Position ballPatternStartData{0, 0};
    // Target lists in launch order, and the seconds between two launches of
    // each list (entry i belongs to list i; 0 still waits one frame).
    std::vector<std::vector<Position>> ballPatternEndData;
    std::vector<float> ballPatternDelayTimes;
    std::vector<std::vector<Position>> meteorPatternEndData;
    std::vector<float> meteorPatternDelayTimes;
    // Range, in seconds, of the pause from one volley to the next.
    float minRunningTime = 4;
    float maxRunningTime = 6;
    // Damage of one projectile.
    float ballDamage = 0;
    float meteorDamage = 0;
    Color32 color;
};

}  // namespace dw
