/*
 * Builds the fixed boss volleys of maps 1 to 5: the cells that each wave of balls or meteors lands
 * on, with the delays, damage and colour that go with them. ForStage picks a builder by map
 * number, and the builder fills a new record and returns it by value, so no state is shared and
 * calls may come in any order. In a cell the first number is the column and the second the row,
 * which grows downwards. Each delay list has as many entries as its list of volleys, so a volley
 * added or removed needs the same change in its delays.
 */
#include "content/BossVolleyTables.h"

namespace dw {
namespace {

// Every list keeps its launch order; a cell may repeat within a list, and
// then two projectiles fall on it.

// Map1, the Sand Gate: Anubis at the bottom left; the volleys cover the
// floor to his right.
StageBossSubAttackData Stage1() {
    StageBossSubAttackData d;
    d.ballPatternStartData = Position(7, 36);
    // The floor is columns 8 to 11 of rows 37 and 38, eight cells. A cell missing from a volley is
    // a gap where no ball lands: the first leaves out (9, 37), the second (9, 38), the third the
    // whole of column 8. The last volley covers all eight.
    d.ballPatternEndData = {
        {{8, 37}, {8, 38}, {9, 38}, {10, 37}, {10, 38}, {11, 37}, {11, 38}},
        {{8, 37}, {8, 38}, {9, 37}, {10, 37}, {10, 38}, {11, 37}, {11, 38}},
        {{9, 37}, {9, 38}, {10, 37}, {10, 38}, {11, 37}, {11, 38}},
        {{8, 38}, {9, 37}, {9, 38}, {10, 37}, {10, 38}, {11, 38}},
        {{8, 37}, {9, 37}, {9, 38}, {10, 37}, {10, 38}, {11, 37}},
        {{8, 37}, {8, 38}, {9, 37}, {9, 38}, {10, 37}, {10, 38}, {11, 37}, {11, 38}},
    };
    d.ballPatternDelayTimes = {0.2f, 0.2f, 0.0f, 0.2f, 0.2f, 0.5f};
    // These come in pairs whose gaps differ: the first leaves (10, 37) and (11, 38) open, and the
    // second fills exactly those two while opening (10, 38) and (11, 37). The 0 and 0.4 delays
    // alternate in step with the pairs, so reordering volleys breaks that match.
    d.meteorPatternEndData = {
        {{8, 37}, {8, 38}, {9, 37}, {9, 38}, {10, 38}, {11, 37}},
        {{8, 37}, {8, 38}, {9, 37}, {9, 38}, {10, 37}, {11, 38}},
        {{8, 37}, {9, 37}, {9, 38}, {10, 37}, {10, 38}, {11, 37}},
        {{8, 38}, {9, 37}, {9, 38}, {10, 37}, {10, 38}, {11, 38}},
    };
    d.meteorPatternDelayTimes = {0.0f, 0.4f, 0.0f, 0.4f};
    d.ballDamage = 15.0f;
    d.meteorDamage = 20.0f;
    d.color = {255, 176, 6, 255};
    return d;
}

// Map2, the Catacombs of Osiris: the balls start on Osiris himself.
StageBossSubAttackData Stage2() {
    StageBossSubAttackData d;
    d.ballPatternStartData = Position(16, 67);
    // The floor lies left of the start cell, columns 12 to 15 of rows 67 and 68. Here the full
    // cover is the fourth volley, not the last.
    d.ballPatternEndData = {
        {{15, 67}, {15, 68}, {14, 68}, {13, 67}, {13, 68}, {12, 67}, {12, 68}},
        {{15, 67}, {15, 68}, {14, 67}, {13, 67}, {13, 68}, {12, 67}, {12, 68}},
        {{14, 68}, {14, 67}, {13, 68}, {13, 67}, {12, 68}, {12, 67}},
        {{15, 68}, {15, 67}, {14, 68}, {14, 67}, {13, 68}, {13, 67}, {12, 68}, {12, 67}},
        {{15, 67}, {14, 68}, {14, 67}, {13, 68}, {13, 67}, {12, 68}},
        {{15, 68}, {14, 68}, {14, 67}, {13, 68}, {13, 67}, {12, 67}},
    };
    d.ballPatternDelayTimes = {0.3f, 0.3f, 0.0f, 0.3f, 0.3f, 0.3f};
    // The first two volleys are the halves of a checkerboard: four cells each, none in common, all
    // eight between them. The later four hold six cells each and leave two open.
    d.meteorPatternEndData = {
        {{15, 68}, {14, 67}, {13, 68}, {12, 67}},
        {{15, 67}, {14, 68}, {13, 67}, {12, 68}},
        {{15, 68}, {15, 67}, {14, 68}, {14, 67}, {13, 68}, {12, 67}},
        {{15, 68}, {15, 67}, {14, 68}, {14, 67}, {13, 67}, {12, 68}},
        {{15, 68}, {14, 68}, {14, 67}, {13, 67}, {13, 68}, {12, 68}},
        {{15, 67}, {14, 68}, {14, 67}, {13, 67}, {13, 68}, {12, 67}},
    };
    d.meteorPatternDelayTimes = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    d.ballDamage = 40.0f;
    d.meteorDamage = 60.0f;
    d.color = {29, 163, 70, 255};
    return d;
}

// Map3, the Halls of Set.
StageBossSubAttackData Stage3() {
    StageBossSubAttackData d;
    d.ballPatternStartData = Position(93, 96);
    // The third and fourth volleys each name (90, 97) twice, so they launch six balls at five
    // different cells. Turning these lists into sets would lose a ball.
    d.ballPatternEndData = {
        {{92, 98}, {92, 97}, {91, 98}, {90, 98}, {90, 97}, {89, 98}, {89, 97}},
        {{92, 98}, {92, 97}, {91, 97}, {90, 98}, {90, 97}, {89, 98}, {89, 97}},
        {{92, 98}, {92, 97}, {91, 98}, {90, 97}, {90, 98}, {90, 97}},
        {{91, 98}, {90, 97}, {90, 98}, {90, 97}, {89, 98}, {89, 97}},
        {{92, 98}, {92, 97}, {91, 98}, {91, 97}, {90, 98}, {90, 97}, {89, 98}, {89, 97}},
    };
    d.ballPatternDelayTimes = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    // The first volley repeats (90, 97) as well; the second covers all eight cells of columns 89
    // to 92.
    d.meteorPatternEndData = {
        {{91, 98}, {90, 97}, {90, 98}, {90, 97}, {89, 98}, {89, 97}},
        {{92, 98}, {92, 97}, {91, 98}, {91, 97}, {90, 98}, {90, 97}, {89, 98}, {89, 97}},
        {{92, 98}, {92, 97}, {91, 98}, {90, 98}, {90, 97}, {89, 98}, {89, 97}},
        {{92, 98}, {92, 97}, {91, 97}, {90, 98}, {90, 97}, {89, 98}, {89, 97}},
    };
    d.meteorPatternDelayTimes = {0.0f, 0.0f, 0.0f, 0.0f};
    d.ballDamage = 280.0f;
    d.meteorDamage = 320.0f;
    d.color = {18, 37, 48, 255};
    return d;
}

// Map4, Sekhmet's Warrens.
StageBossSubAttackData Stage4() {
    StageBossSubAttackData d;
    d.ballPatternStartData = Position(5, 91);
    // No volley covers the whole floor here: each leaves one of the eight cells open, in turn (6,
    // 92), (6, 93), (8, 93), (7, 93) and (5, 92).
    d.ballPatternEndData = {
        {{5, 92}, {5, 93}, {6, 93}, {7, 92}, {7, 93}, {8, 92}, {8, 93}},
        {{5, 92}, {5, 93}, {6, 92}, {7, 92}, {7, 93}, {8, 92}, {8, 93}},
        {{5, 92}, {5, 93}, {6, 92}, {6, 93}, {7, 92}, {7, 93}, {8, 92}},
        {{5, 92}, {5, 93}, {6, 92}, {6, 93}, {7, 92}, {8, 92}, {8, 93}},
        {{5, 93}, {6, 92}, {6, 93}, {7, 92}, {7, 93}, {8, 92}, {8, 93}},
    };
    d.ballPatternDelayTimes = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    // The two volleys differ only in columns 7 and 8, where the gaps of one are the targets of the
    // other.
    d.meteorPatternEndData = {
        {{5, 92}, {5, 93}, {6, 92}, {6, 93}, {7, 93}, {8, 92}},
        {{5, 92}, {5, 93}, {6, 92}, {6, 93}, {7, 92}, {8, 93}},
    };
    d.meteorPatternDelayTimes = {0.0f, 0.4f};
    d.ballDamage = 1800.0f;
    d.meteorDamage = 2500.0f;
    d.color = {163, 29, 29, 255};
    return d;
}

// Map5, the Sun Temple of La: the balls start on La; the volleys cover the
// three rows of four cells left of the throne.
StageBossSubAttackData Stage5() {
    StageBossSubAttackData d;
    d.ballPatternStartData = Position(96, 93);
    // The first and last volleys fill all twelve cells. The two between them have nine each, and
    // no cell is open in both: (94, 93), (94, 95) and (92, 94) first, then (94, 94), (93, 93) and
    // (93, 95).
    d.ballPatternEndData = {
        {{95, 93},
         {95, 94},
         {95, 95},
         {94, 93},
         {94, 94},
         {94, 95},
         {93, 93},
         {93, 94},
         {93, 95},
         {92, 93},
         {92, 94},
         {92, 95}},
        {{95, 93}, {95, 94}, {95, 95}, {94, 94}, {93, 93}, {93, 94}, {93, 95}, {92, 93}, {92, 95}},
        {{95, 93}, {95, 94}, {95, 95}, {94, 93}, {94, 95}, {93, 94}, {92, 93}, {92, 94}, {92, 95}},
        {{95, 93},
         {95, 94},
         {95, 95},
         {94, 93},
         {94, 94},
         {94, 95},
         {93, 93},
         {93, 94},
         {93, 95},
         {92, 93},
         {92, 94},
         {92, 95}},
    };
    d.ballPatternDelayTimes = {0.4f, 0.4f, 0.3f, 0.3f};
    // After a full first volley, each of the others leaves a single cell open: (94, 95), (95, 95),
    // (92, 94), then (93, 94).
    d.meteorPatternEndData = {
        {{95, 93},
         {95, 94},
         {95, 95},
         {94, 93},
         {94, 94},
         {94, 95},
         {93, 93},
         {93, 94},
         {93, 95},
         {92, 93},
         {92, 94},
         {92, 95}},
        {{95, 93},
         {95, 94},
         {95, 95},
         {94, 93},
         {94, 94},
         {93, 93},
         {93, 94},
         {93, 95},
         {92, 93},
         {92, 94},
         {92, 95}},
        {{95, 93},
         {95, 94},
         {94, 93},
         {94, 94},
         {94, 95},
         {93, 93},
         {93, 94},
         {93, 95},
         {92, 93},
         {92, 94},
         {92, 95}},
        {{95, 93},
         {95, 94},
         {95, 95},
         {94, 93},
         {94, 94},
         {94, 95},
         {93, 93},
         {93, 94},
         {93, 95},
         {92, 93},
         {92, 95}},
        {{95, 93},
         {95, 94},
         {95, 95},
         {94, 93},
         {94, 94},
         {94, 95},
         {93, 93},
         {93, 95},
         {92, 93},
         {92, 94},
         {92, 95}},
    };
    d.meteorPatternDelayTimes = {0.0f, 0.0f, 0.3f, 0.0f, 0.0f};
    d.ballDamage = 20000.0f;
    d.meteorDamage = 35000.0f;
    d.color = {255, 0, 0, 255};
    return d;
}

}  // namespace

std::optional<StageBossSubAttackData> BossVolleyTables::ForStage(int stage) {
    switch (stage) {
        case 1:
            return Stage1();
        case 2:
            return Stage2();
        case 3:
            return Stage3();
        case 4:
            return Stage4();
        case 5:
            return Stage5();
        // Any other number, such as 0 or 6, has no table, so the caller must test the result
        // before reading it.
        default:
            return std::nullopt;
    }
}

}  // namespace dw
