/*
 * Builds the footprints in cell-code order and looks one up by the numeric value of a unit kind.
 * An entry's position is its code, so inserting, dropping or swapping one shifts or exchanges the
 * sizes of other kinds. Make creates the array anew on each call and Of copies one entry out of
 * it, so callers share no state.
 */
#include "game/world/UnitFootprintTable.h"

#include "game/world/units/Anubis.h"
#include "game/world/units/ArrowShooter.h"
#include "game/world/units/Box.h"
#include "game/world/units/Cobra.h"
#include "game/world/units/Coffin.h"
#include "game/world/units/Column.h"
#include "game/world/units/Empty.h"
#include "game/world/units/EmptyMapPaper.h"
#include "game/world/units/EmptyStonePlate.h"
#include "game/world/units/FireShooter.h"
#include "game/world/units/Golem.h"
#include "game/world/units/La.h"
#include "game/world/units/MapPaper.h"
#include "game/world/units/Mimic.h"
#include "game/world/units/Mummy.h"
#include "game/world/units/Osiris.h"
#include "game/world/units/RewardBox.h"
#include "game/world/units/Scorpion.h"
#include "game/world/units/Sekhmet.h"
#include "game/world/units/Set.h"
#include "game/world/units/Skeleton.h"
#include "game/world/units/Skull.h"
#include "game/world/units/Soil.h"
#include "game/world/units/Stone.h"
#include "game/world/units/StonePlate.h"
#include "game/world/units/Trap.h"
#include "game/world/units/Water.h"
#include "game/world/units/Zombie.h"

namespace dw {

// The listed kinds are stored as plain Unit values, which keeps just their two lengths. Code 18 is
// StonePlate, code 23 is Soil, and codes 35 to 39 are Soil again for the ores. Unit has no default
// constructor, so a list that is too short fails to compile.
std::array<Unit, UnitFootprintTable::kCount> UnitFootprintTable::Make() {
    // In cell-code order: the monsters, the map objects (EmptyWater and
    // GoldBox borrowing Water and Box), the terrain, the floor trap, the four
    // fire and four arrow shooters and the five ores.
    return {
        Mummy(),
        Cobra(),
        Skeleton(),
        Zombie(),
        Skull(),
        Mimic(),
        Coffin(),
        Scorpion(),
        Golem(),
        Anubis(),
        Osiris(),
        Set(),
        Sekhmet(),
        La(),
        RewardBox(),
        Box(),
        Water(),
        MapPaper(),
        StonePlate(),
        EmptyMapPaper(),
        EmptyStonePlate(),
        Water(),
        Box(),
        Soil(),
        Column(),
        Stone(),
        Trap(),
        FireShooter(),
        FireShooter(),
        FireShooter(),
        FireShooter(),
        ArrowShooter(),
        ArrowShooter(),
        ArrowShooter(),
        ArrowShooter(),
        Soil(),
        Soil(),
        Soil(),
        Soil(),
        Soil(),
    };
}

Unit UnitFootprintTable::Of(GameTag::UnitType kind) {
    const int code = static_cast<int>(kind);
    // Checked before the unsigned cast, which would turn a negative code into a huge index; the
    // empty cell's 40 also ends here.
    if (code < 0 || code >= kCount) {
        return Empty();
    }
    // The entry is returned by value because the temporary array dies with this statement.
    return Make()[static_cast<std::size_t>(code)];
}

}  // namespace dw
