// Saved cells that break a multi-cell unit's footprint: the spawner leaves
// such a unit out and says so, and every whole unit still gets its object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "game/world/MapSaver.h"
#include "game/world/ObjectPoolingManager.h"
#include "tests/world/StagedWorld.h"

namespace {

using dw::GameTag;
using dw::Matrix;
using dw::testing::StagedWorld;
using dw::testing::TestMap;
using Kind = GameTag::UnitType;

constexpr int kCobra = static_cast<int>(Kind::Cobra);
constexpr int kMummy = static_cast<int>(Kind::Mummy);
constexpr int kEmpty = static_cast<int>(Kind::Empty);

struct SavedCell {
    int column;
    int row;
    int code;
};

struct BrokenFootprint {
    const char* name;
    // Cobras (3 by 2) anchored at these cells of an open 20 by 20 map.
    std::vector<dw::Position> cobras;
    std::vector<SavedCell> saved;
    // Anchors that must get a cobra, and anchors that must be left empty.
    std::vector<dw::Position> placed;
    std::vector<dw::Position> skipped;
};

void PrintTo(const BrokenFootprint& c, std::ostream* os) {
    *os << c.name;
}

class SavedFootprints : public testing::TestWithParam<BrokenFootprint> {};

TEST_P(SavedFootprints, AUnitMissingACellIsSkippedAndLoggedTheWholeOnesArePlaced) {
    const BrokenFootprint& c = GetParam();
    auto map = std::make_unique<TestMap>(20, dw::testing::kEmptyCode,
                                         std::initializer_list<TestMap::Cell>{});
    for (const dw::Position& at : c.cobras) {
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 3; ++k) {
                map->data[at.yIdx + j][at.xIdx + k] = dw::testing::kCobraCode;
            }
        }
    }
    StagedWorld world(dw::testing::Maps(std::move(map)));
    for (const SavedCell& s : c.saved) {
        engine::PlayerPrefs::SetInt(dw::MapSaver::CellKey(0, s.row, s.column), s.code);
    }
    engine::LogCapture log;
    world.Enter(0, 0);

    for (const dw::Position& at : c.placed) {
        engine::GameObject* cobra = StagedWorld::At(at.xIdx, at.yIdx);
        ASSERT_NE(cobra, nullptr) << at.xIdx << "," << at.yIdx;
        EXPECT_EQ(cobra->name, "Cobra");
        EXPECT_EQ(StagedWorld::At(at.xIdx + 2, at.yIdx + 1), cobra);
    }
    for (const dw::Position& at : c.skipped) {
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 3; ++k) {
                engine::GameObject* o = StagedWorld::At(at.xIdx + k, at.yIdx + j);
                EXPECT_TRUE(o == nullptr || o->name != "Cobra")
                    << "a cobra on " << at.xIdx + k << "," << at.yIdx + j;
            }
        }
    }
    EXPECT_EQ(log.Contains("does not fill its footprint"), !c.skipped.empty());
    // Units of other kinds saved into the broken footprint are placed.
    for (const SavedCell& s : c.saved) {
        if (s.code == kMummy) {
            ASSERT_NE(StagedWorld::At(s.column, s.row), nullptr);
            EXPECT_EQ(StagedWorld::At(s.column, s.row)->name, "Mummy");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedFootprints,
    testing::Values(
        BrokenFootprint{"Whole", {{4, 7}}, {}, {{4, 7}}, {}},
        BrokenFootprint{"LostItsLastCell", {{4, 7}}, {{6, 8, kEmpty}}, {}, {{4, 7}}},
        BrokenFootprint{"LostItsAnchor", {{4, 7}}, {{4, 7, kEmpty}}, {}, {{5, 7}}},
        // One copy is made for eleven cells; the broken cobra comes first in
        // reading order and must not take it from the whole one below.
        BrokenFootprint{"BrokenOneFirst", {{4, 3}, {4, 9}}, {{5, 4, kEmpty}}, {{4, 9}}, {{4, 3}}},
        // A walker saved into a cobra's cell.
        BrokenFootprint{"AWalkerInACell", {{4, 7}}, {{5, 7, kMummy}}, {}, {{4, 7}}},
        // A cobra saved into a cell it does not own: seven cobra cells make
        // one copy, the whole one takes it.
        BrokenFootprint{"AStrayCobraCell", {{4, 7}}, {{12, 2, kCobra}}, {{4, 7}}, {{12, 2}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class ShippedMaps : public testing::TestWithParam<int> {};

TEST_P(ShippedMaps, EveryUnitOfAFreshMapFillsItsFootprint) {
    StagedWorld world;
    engine::LogCapture log;
    world.Enter(GetParam(), GetParam());
    EXPECT_FALSE(log.Contains("does not fill its footprint"));
    EXPECT_FALSE(log.Contains("no free"));
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedMaps, testing::Range(0, 6));

}  // namespace
