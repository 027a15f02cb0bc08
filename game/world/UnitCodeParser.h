#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/world/Grid2D.h"

namespace dw {

class MapData;

// Turns the three-digit design codes of the built-in maps and endless
// chunks (100 x group + index from 1) into grid cell codes
// (GameTag::UnitType values). A scene component of both game scenes; the
// spawners reach it through instance, so it must be registered before them.
class UnitCodeParser : public engine::Component {
public:
    // The registered parser: the first one created while none is alive.
    static engine::Ref<UnitCodeParser> instance;

    // Cell code given to a design code outside 101..599; such a code can
    // only come from damaged data, and an empty cell places no object.
    static constexpr int kInvalidCodeResult = 40;

    // Number of design codes in each of the four groups.
    std::array<int, 4> quantitys{14, 9, 17, 3};
    // Design code that TextParsing writes to the log.
    int testNum = 0;

    // The cell code of a design code: the codes of the groups before its
    // group plus its index in the group, minus one. The index is not checked
    // against the size of its group, so a code past the end of its group runs
    // on into the next one (210 gives Soil, the code after GoldBox).
    int GetResult(int originNum) const;

    // Debug aid: logs GetResult(testNum).
    void TextParsing() const;

    // Every cell of a map's design grid as a cell code, [row][column].
    Grid2D<int> Decode(const MapData& map) const;

    void Awake() override;
};

}  // namespace dw
