#include "tools/mapgen/MapPlans.h"

#include "tools/mapgen/DesignCode.h"

namespace dw::mapgen {
namespace {

using C = DesignCode;

// Cells per design code and map (Map0 to Map5). Every column adds up to the
// map's side squared; the generator checks it.
struct CountRow {
    int code;
    std::array<int, 6> cells;
};
constexpr CountRow kCounts[] = {
    {C::Mummy, {1, 27, 83, 82, 138, 137}},
    {C::Cobra, {0, 0, 0, 6, 0, 6}},
    {C::Skeleton, {0, 19, 36, 49, 74, 111}},
    {C::Zombie, {0, 12, 13, 54, 21, 58}},
    {C::Skull, {0, 17, 42, 57, 96, 83}},
    {C::Mimic, {0, 5, 14, 19, 30, 33}},
    {C::Coffin, {0, 0, 4, 12, 20, 26}},
    {C::Scorpion, {0, 0, 6, 0, 6, 6}},
    {C::Golem, {0, 0, 0, 6, 0, 0}},
    {C::Anubis, {0, 2, 0, 0, 0, 0}},
    {C::Osiris, {0, 0, 2, 0, 0, 0}},
    {C::Set, {0, 0, 0, 2, 0, 0}},
    {C::Sekhmet, {0, 0, 0, 0, 2, 0}},
    {C::La, {0, 0, 0, 0, 0, 6}},
    {C::RewardBox, {1, 3, 7, 7, 7, 6}},
    {C::Box, {0, 8, 16, 23, 17, 21}},
    {C::Water, {1, 8, 7, 14, 12, 14}},
    {C::MapPaper, {1, 4, 4, 4, 4, 4}},
    {C::StonePlate, {2, 4, 4, 6, 6, 8}},
    {C::GoldBox, {0, 13, 31, 46, 50, 50}},
    {C::SoilAfterGoldBox, {0, 0, 0, 0, 1, 0}},
    {C::Soil, {12, 991, 3466, 7267, 6795, 6774}},
    {C::Column, {4, 4, 10, 40, 18, 36}},
    {C::Stone, {62, 311, 734, 1279, 1516, 1432}},
    {C::Trap, {1, 20, 47, 74, 111, 123}},
    {C::TopFireShooter, {0, 3, 5, 7, 6, 22}},
    {C::BottomFireShooter, {0, 2, 4, 9, 8, 25}},
    {C::LeftFireShooter, {0, 2, 1, 10, 5, 6}},
    {C::RightFireShooter, {0, 3, 1, 5, 4, 5}},
    {C::TopArrowShooter, {0, 0, 0, 3, 1, 1}},
    {C::BottomArrowShooter, {0, 0, 0, 5, 12, 0}},
    {C::LeftArrowShooter, {0, 0, 2, 4, 3, 14}},
    {C::RightArrowShooter, {0, 0, 1, 6, 6, 16}},
    {C::RubyOre, {0, 10, 52, 0, 11, 0}},
    {C::EmeraldOre, {0, 7, 30, 54, 7, 0}},
    {C::SapphireOre, {0, 0, 8, 30, 70, 81}},
    {C::AmethystOre, {0, 0, 0, 8, 0, 45}},
    {C::OpalOre, {0, 0, 0, 0, 8, 12}},
    {C::Empty, {14, 124, 269, 811, 934, 838}},
    {C::SoilEmpty, {1, 1, 1, 1, 1, 1}},
};

std::vector<std::pair<int, int>> CountsOf(int map) {
    std::vector<std::pair<int, int>> counts;
    for (const CountRow& row : kCounts) {
        if (row.cells[static_cast<std::size_t>(map)] > 0) {
            counts.emplace_back(row.code, row.cells[static_cast<std::size_t>(map)]);
        }
    }
    return counts;
}

MapPlan Map0Plan() {
    MapPlan plan;
    plan.num = 0;
    plan.className = "Map0";
    plan.summary = "The tutorial pyramid: one corridor, one mummy, one plate, drawn by hand.";
    plan.name = "Tutorial";
    plan.side = 10;
    plan.bgLength = 67;
    plan.stonePlateCount = 1;
    plan.mapPaperCount = 0;
    plan.jewelMix = {{50, 25, 25, 0, 0}};
    plan.counts = CountsOf(0);
    // The tutorial map is drawn by hand, cell for cell.
    plan.fixedRows = {
        {0, "303 303 303 303 403 303 303 303 303 303"},
        {1, "303 301 301 301 301 301 302 205 205 302"},
        {2, "303 303 204 301 301 301 302 101 301 302"},
        {3, "303 401 303 303 303 303 303 301 303 303"},
        {4, "303 401 303 303 303 303 303 301 303 303"},
        {5, "303 201 303 303 303 303 303 303 303 303"},
        {6, "303 401 303 303 303 303 203 301 303 303"},
        {7, "303 401 303 401 304 401 303 401 303 303"},
        {8, "303 401 401 401 401 401 401 401 303 303"},
        {9, "303 303 303 303 303 303 303 303 303 303"},
    };
    return plan;
}

// The Sand Gate: a gentle first pyramid. Open soil with short stone ledges
// and small hollows, a map paper straight below the entry as the first
// find, sealed chambers in the corners and Anubis waiting at the bottom
// left with the last plate behind him.
MapPlan Map1Plan() {
    MapPlan plan;
    plan.num = 1;
    plan.className = "Map1";
    plan.summary = "The Sand Gate: open soil and low ledges, with Anubis guarding the last plate.";
    plan.name = "Map1";
    plan.side = 40;
    plan.bgLength = 67;
    plan.stonePlateCount = 2;
    plan.mapPaperCount = 2;
    plan.difficultyLines = {20, 40};
    plan.jewelMix = {{95, 5, 0, 0, 0}, {70, 25, 5, 0, 0}};
    plan.counts = CountsOf(1);
    plan.fixedRows = {
        {0,
         "303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 403 "
         "303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303"},
        {1,
         "303 209 301 301 301 301 301 301 301 301 401 101 202 101 401 301 313 303 302 301 "
         "302 303 301 301 301 301 301 301 301 301 301 301 301 301 301 301 301 105 101 303"},
        {2,
         "303 301 103 103 301 301 301 301 301 301 301 401 103 401 301 313 301 313 302 301 "
         "302 301 301 301 301 301 301 301 301 301 301 301 301 301 301 303 303 303 209 303"},
        {38,
         "303 205 205 209 401 401 110 401 401 401 104 104 104 104 104 401 105 105 401 401 "
         "301 301 301 301 101 202 101 301 301 301 209 301 204 303 401 401 104 201 209 303"},
        {39,
         "303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 303 "
         "303 303 303 303 303 303 303 303 303 303 303 303 303 303 305 303 303 303 303 303"},
    };
    plan.fixedUnits = {
        {4, 37, C::MapPaper},         {5, 19, C::MapPaper}, {19, 3, C::MapPaper},
        {19, 33, C::StonePlate},      {37, 6, C::Anubis},   {14, 39, C::LeftFireShooter},
        {23, 39, C::LeftFireShooter},
    };
    // Anubis's volleys land on columns 7 to 10 of rows 37 and 38; the fire
    // balls leave from the cell above him.
    plan.keepEmpty = {{36, 6}, {37, 7}, {37, 8}, {37, 9}, {37, 10}};
    plan.rooms = {
        // The arena, a low hall over the horde row, entered from above or
        // from the horde's side.
        {{36, 1, 37, 12}, true, {{35, 9}, {36, 13}}, true, 4, false},
        // The middle plate, in a walled shrine between the two fire vents.
        {{18, 32, 20, 35}, true, {{21, 34}, {19, 31}}, true, 2},
        // A corner vault under the stone lip of row 2.
        {{3, 36, 5, 38}, true, {{4, 35}}, true, 2},
        // The western map paper.
        {{18, 2, 20, 4}, true, {{19, 5}, {21, 3}}, true, 2},
        // The flames of the two wall vents and of the floor vent.
        {{14, 37, 14, 38}, false, {}, false},
        {{23, 37, 23, 38}, false, {}, false},
        {{37, 34, 37, 35}, false, {}, false},
    };
    plan.quietZones = {{1, 16, 4, 22}};
    plan.style.strataSpacing = 8;
    plan.style.strataJitter = 1;
    plan.style.runMin = 3;
    plan.style.runMax = 7;
    plan.style.gapMin = 3;
    plan.style.gapMax = 6;
    plan.style.verticalShare = 10;
    plan.style.verticalMin = 3;
    plan.style.verticalMax = 5;
    plan.style.boulderShare = 20;
    plan.style.boulderMin = 2;
    plan.style.boulderMax = 4;
    plan.style.caveMin = 2;
    plan.style.caveMax = 5;
    plan.style.walkerInCave = 35;
    plan.seed = 0x5A4D1001;
    return plan;
}

// The Catacombs of Osiris: a worked-out mine. Close stone seams with narrow
// gaps and rich ruby and emerald veins along them, a scorpion coiled over the
// first plate and Osiris holding the second in the south-west hall.
MapPlan Map2Plan() {
    MapPlan plan;
    plan.num = 2;
    plan.className = "Map2";
    plan.summary = "The Catacombs of Osiris: a mine of stone seams and ruby veins.";
    plan.name = "Map2";
    plan.side = 70;
    plan.bgLength = 117;
    plan.stonePlateCount = 2;
    plan.mapPaperCount = 4;
    plan.difficultyLines = {25, 50, 70};
    plan.jewelMix = {{50, 45, 5, 0, 0}, {25, 50, 25, 0, 0}, {5, 45, 50, 0, 0}};
    plan.counts = CountsOf(2);
    plan.fixedUnits = {
        {0, 33, C::Column},      {0, 35, C::Column},      {3, 62, C::MapPaper},
        {13, 34, C::MapPaper},   {20, 23, C::MapPaper},   {45, 55, C::MapPaper},
        {34, 57, C::StonePlate}, {68, 18, C::StonePlate}, {67, 15, C::Osiris},
        {32, 56, C::Scorpion},
    };
    plan.keepEmpty = {{67, 11}, {67, 12}, {67, 13}, {67, 14},
                      {68, 11}, {68, 12}, {68, 13}, {68, 14}};
    plan.rooms = {
        {{64, 9, 68, 21}, true, {{63, 12}, {63, 13}, {66, 22}}, true, 6, false},
        {{30, 53, 35, 61}, true, {{29, 57}, {36, 54}, {32, 62}}, true, 5},
        {{12, 32, 14, 36}, true, {{11, 34}, {15, 36}}, true, 2},
        {{2, 60, 4, 64}, true, {{3, 59}, {5, 63}}, true, 2},
        {{19, 21, 21, 25}, true, {{20, 20}, {22, 24}}, true, 2},
        {{44, 53, 46, 57}, true, {{43, 55}, {47, 54}}, true, 2},
    };
    plan.quietZones = {{1, 30, 4, 38}};
    plan.style.strataSpacing = 6;
    plan.style.strataJitter = 1;
    plan.style.runMin = 5;
    plan.style.runMax = 12;
    plan.style.gapMin = 2;
    plan.style.gapMax = 4;
    plan.style.verticalShare = 15;
    plan.style.verticalMin = 3;
    plan.style.verticalMax = 6;
    plan.style.boulderShare = 15;
    plan.style.boulderMin = 2;
    plan.style.boulderMax = 5;
    plan.style.caveMin = 3;
    plan.style.caveMax = 9;
    plan.style.walkerInCave = 55;
    plan.seed = 0x5A4D2002;
    return plan;
}

// The Halls of Set: deep soil cut by long walls into wide halls held up by
// pillars; a central plate hall, a cobra in the east wing, the golem over a
// map paper in the west and Set at the bottom right.
MapPlan Map3Plan() {
    MapPlan plan;
    plan.num = 3;
    plan.className = "Map3";
    plan.summary = "The Halls of Set: wide pillared halls cut by long walls.";
    plan.name = "Map3";
    plan.side = 100;
    plan.bgLength = 168;
    plan.stonePlateCount = 3;
    plan.mapPaperCount = 4;
    plan.difficultyLines = {25, 50, 75, 100};
    plan.jewelMix = {{0, 70, 25, 5, 0}, {0, 25, 50, 25, 0}, {0, 0, 50, 45, 5}, {0, 5, 45, 25, 25}};
    plan.counts = CountsOf(3);
    plan.fixedUnits = {
        {0, 48, C::Column},           {0, 50, C::Column},
        {4, 49, C::MapPaper},         {19, 15, C::MapPaper},
        {45, 76, C::MapPaper},        {82, 35, C::MapPaper},
        {42, 45, C::StonePlate},      {67, 96, C::StonePlate},
        {98, 97, C::StonePlate},      {97, 92, C::Set},
        {55, 96, C::Cobra},           {77, 34, C::Golem},
        {15, 99, C::LeftFireShooter}, {99, 77, C::TopFireShooter},
    };
    plan.keepEmpty = {{96, 92}, {97, 88}, {97, 89}, {97, 90}, {97, 91},
                      {98, 88}, {98, 89}, {98, 90}, {98, 91}};
    plan.rooms = {
        {{94, 84, 98, 98}, true, {{93, 87}, {93, 88}, {96, 83}}, true, 8, false},
        {{97, 76, 98, 78}, false, {}, false},
        {{14, 96, 16, 98}, false, {}, false},
        {{53, 91, 58, 98}, true, {{52, 94}, {59, 92}, {55, 90}}, true, 5},
        {{66, 94, 68, 98}, true, {{65, 95}, {67, 93}}, true, 2},
        {{40, 42, 44, 49}, true, {{39, 45}, {45, 48}, {42, 41}, {42, 50}}, true, 4},
        {{75, 31, 83, 39}, true, {{74, 35}, {79, 40}, {84, 33}}, true, 6},
        {{3, 46, 5, 52}, true, {{2, 49}, {6, 47}, {4, 53}}, true, 2},
        {{18, 13, 20, 17}, true, {{21, 15}, {19, 12}}, true, 2},
        {{44, 74, 46, 78}, true, {{43, 76}, {47, 77}}, true, 2},
    };
    plan.quietZones = {{1, 45, 2, 53}};
    plan.style.strataSpacing = 9;
    plan.style.strataJitter = 2;
    plan.style.runMin = 8;
    plan.style.runMax = 18;
    plan.style.gapMin = 2;
    plan.style.gapMax = 5;
    plan.style.verticalShare = 12;
    plan.style.verticalMin = 3;
    plan.style.verticalMax = 6;
    plan.style.boulderShare = 8;
    plan.style.boulderMin = 2;
    plan.style.boulderMax = 4;
    plan.style.caveMin = 8;
    plan.style.caveMax = 22;
    plan.style.walkerInCave = 70;
    plan.style.arrowLaneMin = 4;
    plan.style.arrowLaneMax = 7;
    plan.seed = 0x5A4D3003;
    return plan;
}

// Sekhmet's Warrens: a maze of short walls and tight burrows teeming with
// skulls. An arrow gallery under the north-east rim guards a map paper, an
// arrow tunnel crosses the west wall, and the lioness's den at the bottom
// left has arrows sweeping its floor.
MapPlan Map4Plan() {
    MapPlan plan;
    plan.num = 4;
    plan.className = "Map4";
    plan.summary = "Sekhmet's Warrens: a maze of short walls, burrows and arrow galleries.";
    plan.name = "Map4";
    plan.side = 100;
    plan.bgLength = 168;
    plan.stonePlateCount = 3;
    plan.mapPaperCount = 4;
    plan.difficultyLines = {25, 50, 75, 100};
    plan.jewelMix = {
        {20, 20, 35, 0, 25}, {25, 35, 20, 0, 20}, {35, 30, 20, 0, 15}, {35, 25, 30, 0, 10}};
    plan.counts = CountsOf(4);
    plan.fixedUnits = {
        {3, 89, C::MapPaper},           {24, 8, C::MapPaper},
        {63, 19, C::MapPaper},          {69, 67, C::MapPaper},
        {43, 12, C::StonePlate},        {51, 77, C::StonePlate},
        {93, 1, C::StonePlate},         {92, 3, C::Sekhmet},
        {48, 76, C::Scorpion},          {62, 84, C::SoilAfterGoldBox},
        {0, 91, C::BottomArrowShooter}, {0, 92, C::BottomArrowShooter},
        {0, 93, C::BottomArrowShooter}, {0, 94, C::BottomArrowShooter},
        {30, 0, C::RightArrowShooter},  {97, 0, C::RightArrowShooter},
    };
    plan.keepEmpty = {{91, 4}, {92, 4}, {92, 5}, {92, 6}, {92, 7}, {93, 4},
                      {93, 5}, {93, 6}, {93, 7}, {97, 1}, {97, 2}, {97, 3},
                      {97, 4}, {97, 5}, {97, 6}, {97, 7}, {97, 8}, {97, 9}};
    plan.rooms = {
        {{89, 1, 97, 10}, true, {{88, 6}, {88, 7}, {93, 11}}, true, 8, false},
        {{1, 89, 5, 94}, true, {{6, 91}, {2, 88}}, false},
        {{30, 1, 30, 8}, true, {{29, 5}, {31, 3}, {30, 9}}, false},
        {{46, 73, 52, 81}, true, {{45, 77}, {53, 75}, {49, 82}}, true, 5},
        {{41, 9, 45, 16}, true, {{40, 12}, {46, 14}, {43, 8}}, true, 3},
        {{23, 6, 25, 10}, true, {{22, 8}, {24, 11}}, true, 2},
        {{62, 17, 64, 21}, true, {{61, 19}, {65, 20}}, true, 2},
        {{68, 65, 70, 69}, true, {{67, 67}, {69, 64}}, true, 2},
    };
    plan.quietZones = {{1, 45, 3, 53}};
    plan.style.strataSpacing = 5;
    plan.style.strataJitter = 1;
    plan.style.runMin = 5;
    plan.style.runMax = 12;
    plan.style.gapMin = 1;
    plan.style.gapMax = 3;
    plan.style.verticalShare = 25;
    plan.style.verticalMin = 3;
    plan.style.verticalMax = 7;
    plan.style.boulderShare = 5;
    plan.style.boulderMin = 2;
    plan.style.boulderMax = 4;
    plan.style.caveMin = 4;
    plan.style.caveMax = 12;
    plan.style.walkerInCave = 65;
    plan.style.arrowLaneMin = 4;
    plan.style.arrowLaneMax = 8;
    plan.seed = 0x5A4D4004;
    return plan;
}

// The Sun Temple of La: the last pyramid, a temple of fire. Fire vents line
// every corridor, a cobra and a scorpion hold two of the four plates, a
// double arrow corridor is the only way to the western plate, and La sits in
// the south-east throne room beside an arrow pit with the last plate.
MapPlan Map5Plan() {
    MapPlan plan;
    plan.num = 5;
    plan.className = "Map5";
    plan.summary = "The Sun Temple of La: fire vents, crossfire corridors and the throne room.";
    plan.name = "Map5";
    plan.side = 100;
    plan.bgLength = 168;
    plan.stonePlateCount = 4;
    plan.mapPaperCount = 4;
    plan.difficultyLines = {25, 50, 75, 100};
    plan.jewelMix = {
        {0, 45, 25, 20, 10}, {0, 35, 20, 25, 20}, {0, 30, 20, 25, 25}, {0, 15, 35, 25, 25}};
    plan.counts = CountsOf(5);
    plan.fixedUnits = {
        {8, 98, C::MapPaper},
        {23, 34, C::MapPaper},
        {33, 80, C::MapPaper},
        {98, 18, C::MapPaper},
        {24, 25, C::StonePlate},
        {44, 56, C::StonePlate},
        {62, 1, C::StonePlate},
        {98, 85, C::StonePlate},
        {93, 95, C::La},
        {41, 55, C::Cobra},
        {67, 94, C::Scorpion},
        {58, 0, C::RightArrowShooter},
        {59, 0, C::RightArrowShooter},
        {99, 82, C::TopArrowShooter},
    };
    plan.keepEmpty = {{93, 91}, {93, 92}, {93, 93}, {93, 94}, {94, 91}, {94, 92},
                      {94, 93}, {94, 94}, {95, 91}, {95, 92}, {95, 93}, {95, 94},
                      {94, 82}, {95, 82}, {96, 82}, {97, 82}, {98, 82}};
    plan.rooms = {
        {{91, 88, 97, 98}, true, {{90, 91}, {90, 92}, {94, 87}}, true, 8, false},
        {{94, 81, 98, 86}, true, {{93, 84}, {96, 80}, {94, 87}}, true, 2},
        {{58, 1, 59, 9}, true, {{57, 5}, {58, 10}, {60, 3}}, false},
        {{61, 1, 63, 4}, true, {{60, 3}}, true, 3},
        {{39, 52, 45, 60}, true, {{38, 56}, {46, 53}, {42, 61}}, true, 5},
        {{65, 91, 70, 98}, true, {{64, 93}, {71, 96}, {67, 90}}, true, 5},
        {{22, 22, 26, 29}, true, {{21, 25}, {27, 27}, {24, 21}}, true, 3},
        {{7, 96, 9, 98}, true, {{8, 95}}, true, 2},
        {{22, 32, 24, 36}, true, {{25, 34}, {23, 37}}, true, 2},
        {{32, 78, 34, 82}, true, {{31, 80}, {35, 81}}, true, 2},
        {{97, 16, 98, 20}, true, {{96, 18}}, true, 2},
    };
    plan.quietZones = {{1, 45, 3, 53}};
    plan.style.strataSpacing = 6;
    plan.style.strataJitter = 1;
    plan.style.runMin = 6;
    plan.style.runMax = 14;
    plan.style.gapMin = 2;
    plan.style.gapMax = 3;
    plan.style.verticalShare = 15;
    plan.style.verticalMin = 3;
    plan.style.verticalMax = 6;
    plan.style.boulderShare = 10;
    plan.style.boulderMin = 2;
    plan.style.boulderMax = 4;
    plan.style.caveMin = 4;
    plan.style.caveMax = 12;
    plan.style.walkerInCave = 65;
    plan.style.arrowLaneMin = 4;
    plan.style.arrowLaneMax = 8;
    plan.seed = 0x5A4D5005;
    return plan;
}

}  // namespace

std::vector<MapPlan> MapPlans::All() {
    return {Map0Plan(), Map1Plan(), Map2Plan(), Map3Plan(), Map4Plan(), Map5Plan()};
}

}  // namespace dw::mapgen
