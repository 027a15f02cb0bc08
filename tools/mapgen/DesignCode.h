#pragma once

namespace dw::mapgen {

// The three-digit design codes the map data is written in, and what the
// generator needs to know about each: its footprint and whether the hero can
// pass or open it.
class DesignCode {
public:
    DesignCode() = delete;

    static constexpr int Mummy = 101;
    static constexpr int Cobra = 102;
    static constexpr int Skeleton = 103;
    static constexpr int Zombie = 104;
    static constexpr int Skull = 105;
    static constexpr int Mimic = 106;
    static constexpr int Coffin = 107;
    static constexpr int Scorpion = 108;
    static constexpr int Golem = 109;
    static constexpr int Anubis = 110;
    static constexpr int Osiris = 111;
    static constexpr int Set = 112;
    static constexpr int Sekhmet = 113;
    static constexpr int La = 114;
    static constexpr int RewardBox = 201;
    static constexpr int Box = 202;
    static constexpr int Water = 203;
    static constexpr int MapPaper = 204;
    static constexpr int StonePlate = 205;
    static constexpr int GoldBox = 209;
    // One past GoldBox: decodes to Soil.
    static constexpr int SoilAfterGoldBox = 210;
    static constexpr int Soil = 301;
    static constexpr int Column = 302;
    static constexpr int Stone = 303;
    static constexpr int Trap = 304;
    static constexpr int TopFireShooter = 305;
    static constexpr int BottomFireShooter = 306;
    static constexpr int LeftFireShooter = 307;
    static constexpr int RightFireShooter = 308;
    static constexpr int TopArrowShooter = 309;
    static constexpr int BottomArrowShooter = 310;
    static constexpr int LeftArrowShooter = 311;
    static constexpr int RightArrowShooter = 312;
    static constexpr int RubyOre = 313;
    static constexpr int EmeraldOre = 314;
    static constexpr int SapphireOre = 315;
    static constexpr int AmethystOre = 316;
    static constexpr int OpalOre = 317;
    static constexpr int Empty = 401;
    static constexpr int SoilEmpty = 403;

    struct Size {
        int width;
        int height;
    };

    static constexpr Size Footprint(int code) {
        switch (code) {
            case Cobra:
            case Scorpion:
            case Golem:
                return {3, 2};
            case Coffin:
            case StonePlate:
                return {2, 1};
            case Anubis:
            case Osiris:
            case Set:
            case Sekhmet:
            case Column:
                return {1, 2};
            case La:
                return {2, 3};
            default:
                return {1, 1};
        }
    }

    static constexpr bool IsMultiCell(int code) {
        const Size s = Footprint(code);
        return s.width * s.height > 1;
    }

    static constexpr bool IsMonster(int code) { return code >= Mummy && code <= La; }
    static constexpr bool IsWalker(int code) {
        return code == Mummy || code == Skeleton || code == Zombie || code == Skull;
    }
    static constexpr bool IsShooter(int code) {
        return code >= TopFireShooter && code <= RightArrowShooter;
    }
    static constexpr bool IsFireShooter(int code) {
        return code >= TopFireShooter && code <= RightFireShooter;
    }
    static constexpr bool IsOre(int code) { return code >= RubyOre && code <= OpalOre; }

    // Cells the hero walks through, digs through or opens by striking:
    // soil, empty and dug cells, monsters, boxes, springs, map papers and
    // stone plates. Stone, columns, ores, the floor trap, shooters and gold
    // boxes stay where they are.
    static constexpr bool IsPassable(int code) {
        if (IsMonster(code)) {
            return true;
        }
        switch (code) {
            case RewardBox:
            case Box:
            case Water:
            case MapPaper:
            case StonePlate:
            case SoilAfterGoldBox:
            case Soil:
            case Empty:
            case SoilEmpty:
                return true;
            default:
                return false;
        }
    }

    // Direction a shooter faces as a (row, column) step.
    struct Step {
        int dRow;
        int dColumn;
    };
    static constexpr Step Facing(int shooter) {
        switch (shooter) {
            case TopFireShooter:
            case TopArrowShooter:
                return {-1, 0};
            case BottomFireShooter:
            case BottomArrowShooter:
                return {1, 0};
            case LeftFireShooter:
            case LeftArrowShooter:
                return {0, -1};
            default:
                return {0, 1};
        }
    }
};

}  // namespace dw::mapgen
