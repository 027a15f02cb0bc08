/*
 * Hits springs, map papers and stone plates in a staged world and checks what the hit leaves
 * behind. MapObjects::Enter builds a world of two like maps with the hero next to the objects; a
 * test then calls Hit and compares HP, tags, the cell states in Matrix, the PlayerPrefs entries
 * and the stage counters. Random outcomes are fixed by scripting the draws before the call that
 * consumes them, and fades and slow motion are followed by running the engine clock. Relics, the
 * tutorial flag and the plate count are static, so the tests set them explicitly and put relics
 * and the flag back after changing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "game/progression/RelicStat.h"
#include "game/shell/TutorialManager.h"
#include "game/world/EmptyMapPaperObject.h"
#include "game/world/EmptyStonePlateObject.h"
#include "game/world/EmptyWaterObject.h"
#include "game/world/MapPaperObject.h"
#include "game/world/MapSaver.h"
#include "game/world/StonePlateBlinker.h"
#include "game/world/StonePlateCountEffect.h"
#include "game/world/StonePlateGlowEffect.h"
#include "game/world/StonePlateObject.h"
#include "game/world/WaterObject.h"
#include "tests/world/StagedWorld.h"

namespace {

using dw::GameTag;
using dw::Matrix;
using dw::testing::StagedWorld;
using dw::testing::TestMap;
using Kind = GameTag::UnitType;

// The plain enum value is what both the Matrix cells and the saved cell entries hold, so the same
// number serves for either comparison.
constexpr int Code(Kind kind) {
    return static_cast<int>(kind);
}

// Design codes of the map objects: group 2 starts with the reward box.
constexpr int DesignCode(Kind kind) {
    // Relies on the map kinds following RewardBox in the enum in the order of their design codes:
    // RewardBox itself gives 201, a kind two places after it 203.
    return 201 + Code(kind) - Code(Kind::RewardBox);
}

// A 10 by 10 open map; the hero enters at column 4 of row 0 with a spring
// to his right, a map paper to his left and a stone plate over columns 4
// and 5 of row 2, all inside the window from the start.
constexpr int kSpringColumn = 5;
constexpr int kPaperColumn = 3;
// Left cell of the plate; its other half is at kPlateColumn + 1.
constexpr int kPlateColumn = 4;
constexpr int kPlateRow = 2;

// Builds a fresh map on every call, because the world takes ownership through the unique_ptr.
// Cells are given as column, row, code, while Matrix::unitStateList is indexed by row first.
std::unique_ptr<TestMap> ObjectsMap(int plates, Kind spring = Kind::Water) {
    auto map =
        std::make_unique<TestMap>(10, dw::testing::kEmptyCode,
                                  std::initializer_list<TestMap::Cell>{
                                      {kSpringColumn, 0, DesignCode(spring)},
                                      {kPaperColumn, 0, DesignCode(Kind::MapPaper)},
                                      {kPlateColumn, kPlateRow, DesignCode(Kind::StonePlate)}});
    // The total to clear is set apart from what lies on the map: one plate is placed, yet the
    // total may be 2, which lets a single hit fall short of it or reach it.
    map->SetPlatesToClear(plates);
    return map;
}

std::string EmptyTag() {
    return std::string(GameTag::Name(GameTag::InGameObjectType::Empty));
}

// Fixture whose world does not exist until Enter has run; rt() and Plate() go through it or its
// units and must not be used earlier.
class MapObjects : public testing::Test {
protected:
    MapObjects() {
        dw::PlayerStat::SetHpLv(10);
        // While the flag is on, a plate that reaches the total skips the clear sequence, so it has
        // to be off for the ordinary tests.
        dw::TutorialManager::isOn = false;
    }
    // Stage 0 of two stages, with `plates` to take of which `taken` are.
    void Enter(int plates, int taken = 0, Kind spring = Kind::Water,
               std::vector<double> draws = {}) {
        // Two maps give stage 0 a next stage to unlock. Both have the same objects, so stage 1 can
        // stand for the last map as well.
        world = std::make_unique<StagedWorld>(
            dw::testing::Maps(ObjectsMap(plates, spring), ObjectsMap(plates, spring)));
        // The script must be in place before the entry, which is where a used spring draws whether
        // it has filled again. The check for leftovers proves that the entry consumed the given
        // draws.
        rt().random().Script(draws);
        world->Enter(0, 0, true);
        EXPECT_EQ(rt().random().scriptedLeft(), 0u) << "draws of the entry";
        rt().random().ClearScript();
        // Set after the entry, so the test starts from exactly this count whatever the entry
        // leaves there.
        dw::StageManager::SetCurrentStonePlateCount(taken);
        // The object columns count on this start: 3 and 5 are the cells next to column 4.
        // ASSERT_EQ returns from the function it stands in, so Enter has to return void.
        ASSERT_EQ(Matrix::playerXIdx, 4);
        ASSERT_EQ(Matrix::playerYIdx, 0);
    }
    // Looks the plate up again on each call. This still works after a hit, since taking a plate
    // changes the cell's state code and tag but leaves the unit in its place.
    dw::StonePlateObject& Plate() const {
        return *StagedWorld::UnitAt<dw::StonePlateObject>(kPlateColumn, kPlateRow);
    }
    engine::Runtime& rt() const { return world->runtime; }

    std::unique_ptr<StagedWorld> world;
};

TEST_F(MapObjects, TheTemplatesGiveEachKindItsBehaviour) {
    Enter(1);
    EXPECT_NE(StagedWorld::UnitAt<dw::WaterObject>(kSpringColumn, 0), nullptr);
    EXPECT_NE(StagedWorld::UnitAt<dw::MapPaperObject>(kPaperColumn, 0), nullptr);
    EXPECT_NE(StagedWorld::UnitAt<dw::StonePlateObject>(kPlateColumn, kPlateRow), nullptr);
    EXPECT_EQ(StagedWorld::At(kPlateColumn + 1, kPlateRow),
              StagedWorld::At(kPlateColumn, kPlateRow))
        << "a plate covers two cells";
}

TEST_F(MapObjects, TakenPapersAndPlatesComeBackAsWalkableGround) {
    // Builds its own single map instead of calling Enter, because it needs the cells already in
    // their taken state.
    world = std::make_unique<StagedWorld>(dw::testing::Maps(std::make_unique<TestMap>(
        10, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{
            {kPaperColumn, 0, DesignCode(Kind::EmptyMapPaper)},
            {kPlateColumn, kPlateRow, DesignCode(Kind::EmptyStonePlate)}})));
    world->Enter(0, 0, true);
    auto* paper = StagedWorld::UnitAt<dw::EmptyMapPaperObject>(kPaperColumn, 0);
    auto* plate = StagedWorld::UnitAt<dw::EmptyStonePlateObject>(kPlateColumn, kPlateRow);
    ASSERT_NE(paper, nullptr);
    ASSERT_NE(plate, nullptr);
    // The casts give both pointers the common base type that the braced list needs.
    for (dw::UnitObject* unit :
         {static_cast<dw::UnitObject*>(paper), static_cast<dw::UnitObject*>(plate)}) {
        EXPECT_EQ(unit->gameObject().tag, EmptyTag());
        EXPECT_FALSE(unit->Hit(5, false, false, false));
    }
}

struct HealCase {
    int relicPercent;  // 0: the WaterSpring relic is not held
    float fullHp;
    float expected;
};

// Needs no world: HealAmount is static and works from the relic and the full HP passed in.
class SpringHeal : public testing::TestWithParam<HealCase> {};

// The relic scales the 30 per cent instead of adding to it. With 20 per cent and 100 HP the heal
// is 100 * 0.3 * 1.2 = 36, not 50.
TEST_P(SpringHeal, ThirtyPerCentPlusTheRelicShare) {
    dw::RelicStat::ResetForNewRun();
    dw::Relic& relic = dw::RelicStat::Get(GameTag::RelicType::WaterSpring);
    relic.isHas = GetParam().relicPercent > 0;
    relic.effectValue = static_cast<float>(GetParam().relicPercent);
    EXPECT_FLOAT_EQ(dw::WaterObject::HealAmount(GetParam().fullHp), GetParam().expected);
    // The relic is static and would otherwise stay held for tests that run later in the process.
    dw::RelicStat::ResetForNewRun();
}

// The third case gives 200 * 0.3 * 1.6 = 96; the last one shows that a full HP of 0 heals nothing.
INSTANTIATE_TEST_SUITE_P(Relic, SpringHeal,
                         testing::Values(HealCase{0, 100, 30}, HealCase{20, 100, 36},
                                         HealCase{60, 200, 96}, HealCase{0, 0, 0}));

TEST_F(MapObjects, ASpringHealsOnceAndGoesDryWhileTheHeroStays) {
    Enter(1);
    dw::Relic& relic = dw::RelicStat::Get(GameTag::RelicType::WaterSpring);
    relic.isHas = true;
    relic.effectValue = 20;
    dw::PlayerHeath& health = *world->health;
    const float full = health.fullHp();
    ASSERT_GT(full, 10.0f);
    // Starting at 1 HP leaves room for the heal to show before the cap at full HP.
    health.currentHp = 1;
    auto& spring = *StagedWorld::UnitAt<dw::WaterObject>(kSpringColumn, 0);
    EXPECT_TRUE(spring.IsRoutineRunning("DoWaterWaveSound"));

    EXPECT_FALSE(spring.Hit(5, false, false, false)) << "the hero stays on his cell";
    // 1.2 is the 20 per cent relic. With a full HP of 100 this would be min(100, 1 + 36) = 37.
    const float healed = std::min(full, 1 + full * 0.3f * 1.2f);
    EXPECT_FLOAT_EQ(health.currentHp, healed);
    EXPECT_EQ(spring.gameObject().tag, EmptyTag());
    EXPECT_FALSE(spring.IsRoutineRunning("DoWaterWaveSound"));
    // The dry state must reach both the live cell and its saved entry, or the two would disagree
    // about the spring.
    EXPECT_EQ(Matrix::unitStateList[0][kSpringColumn], Code(Kind::EmptyWater));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(dw::MapSaver::CellKey(0, 0, kSpringColumn)),
              Code(Kind::EmptyWater));

    // HP goes back to 1 so that a second heal could not hide behind the cap.
    health.currentHp = 1;
    spring.Hit(5, false, false, false);
    EXPECT_FLOAT_EQ(health.currentHp, 1) << "a drunk spring heals no more";
    // The test of the refilled spring expects the bare 30 per cent, so the relic must not stay
    // held.
    relic.isHas = false;
    relic.effectValue = 0;
}

TEST_F(MapObjects, AUsedSpringThatFilledAgainHealsOnce) {
    // The entry takes one draw for a used spring: 1 fills it, 0 leaves it dry.
    Enter(1, 0, Kind::EmptyWater, {1});
    auto& spring = *StagedWorld::UnitAt<dw::EmptyWaterObject>(kSpringColumn, 0);
    ASSERT_EQ(spring.type, dw::EmptyWaterObject::Type::Filled);
    EXPECT_NE(spring.gameObject().tag, EmptyTag()) << "the hero takes it with a hit";
    EXPECT_TRUE(spring.hpWater->activeSelf());
    EXPECT_TRUE(spring.IsRoutineRunning("DoWaterWaveSound"));
    dw::PlayerHeath& health = *world->health;
    health.currentHp = 1;
    EXPECT_FALSE(spring.Hit(5, false, false, false));
    // No relic is held here, so a full HP of 100 would give 1 + 30 = 31.
    EXPECT_FLOAT_EQ(health.currentHp, std::min(health.fullHp(), 1 + health.fullHp() * 0.3f));
    EXPECT_EQ(spring.type, dw::EmptyWaterObject::Type::Empty);
    EXPECT_EQ(spring.gameObject().tag, EmptyTag());
    EXPECT_FALSE(spring.IsRoutineRunning("DoWaterWaveSound"));
    health.currentHp = 1;
    spring.Hit(5, false, false, false);
    EXPECT_FLOAT_EQ(health.currentHp, 1);
}

TEST_F(MapObjects, AUsedSpringThatStayedDryIsWalkedOnto) {
    Enter(1, 0, Kind::EmptyWater, {0});
    auto& spring = *StagedWorld::UnitAt<dw::EmptyWaterObject>(kSpringColumn, 0);
    EXPECT_EQ(spring.type, dw::EmptyWaterObject::Type::Empty);
    EXPECT_EQ(spring.gameObject().tag, EmptyTag());
    EXPECT_FALSE(spring.hpWater->activeSelf());
    EXPECT_FALSE(spring.IsRoutineRunning("DoWaterWaveSound"));
    dw::PlayerHeath& health = *world->health;
    health.currentHp = 1;
    // A hit on the dry spring is harmless and leaves HP at 1.
    spring.Hit(5, false, false, false);
    EXPECT_FLOAT_EQ(health.currentHp, 1);
}

struct PaperDraw {
    double draw;  // the index drawn among the unfound pieces
    engine::Bytes expected;
};

// Uses WithParamInterface because MapObjects already derives from testing::Test; TestWithParam
// would bring in a second Test base.
class MapPaperDraw : public MapObjects, public testing::WithParamInterface<PaperDraw> {};

TEST_P(MapPaperDraw, FreesItsCellAndMarksTheDrawnUnfoundPiece) {
    Enter(1);
    // Pieces 0 and 2 already found: the draw picks among 1 and 3.
    world->stages->SetMapPaperBools(engine::Bytes{1, 0, 1, 0});
    auto& paper = *StagedWorld::UnitAt<dw::MapPaperObject>(kPaperColumn, 0);
    rt().random().ClearScript();
    const std::vector<double> draw{GetParam().draw};
    rt().random().Script(draw);
    EXPECT_TRUE(paper.Hit(1, false, false, false)) << "the hero steps onto the paper at once";
    // Taking the paper uses exactly one draw.
    EXPECT_EQ(rt().random().scriptedLeft(), 0u);
    rt().random().ClearScript();
    const engine::Bytes& expected = GetParam().expected;
    EXPECT_EQ(world->stages->mapPaperBools(), expected);
    EXPECT_EQ(engine::PlayerPrefs::GetBytes("MapPaperBools0"), std::optional(expected));
    EXPECT_EQ(Matrix::unitStateList[0][kPaperColumn], Code(Kind::EmptyMapPaper));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(dw::MapSaver::CellKey(0, 0, kPaperColumn)),
              Code(Kind::EmptyMapPaper));
    EXPECT_EQ(paper.gameObject().tag, EmptyTag());

    paper.Hit(1, false, false, false);
    EXPECT_EQ(world->stages->mapPaperBools(), expected) << "a taken paper marks nothing more";
}

// The unfound pieces are 1 and 3, in that order. Draw 0 therefore marks piece 1 and draw 1 marks
// piece 3, while 0 and 2 stay found.
INSTANTIATE_TEST_SUITE_P(Pieces, MapPaperDraw,
                         testing::Values(PaperDraw{0, {1, 1, 1, 0}}, PaperDraw{1, {1, 0, 1, 1}}));

TEST_F(MapObjects, APlateShortOfTheTotalCountsAndShowsThePopup) {
    Enter(2);
    ASSERT_NE(dw::StonePlateCountEffect::instance.Get(), nullptr);
    engine::Text& label = *dw::StonePlateCountEffect::instance->stonePlateCountText;
    EXPECT_FALSE(label.gameObject().activeSelf());

    EXPECT_FALSE(Plate().Hit(5, false, false, false));
    EXPECT_EQ(dw::StageManager::currentStonePlateCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StonePlateCount"), 1);
    EXPECT_EQ(dw::StageManager::latestStage(), 0);
    // One hit takes the whole plate, so both of its cells change and are saved.
    for (int column : {kPlateColumn, kPlateColumn + 1}) {
        EXPECT_EQ(Matrix::unitStateList[kPlateRow][column], Code(Kind::EmptyStonePlate));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(dw::MapSaver::CellKey(0, kPlateRow, column)),
                  Code(Kind::EmptyStonePlate));
    }
    EXPECT_EQ(Plate().gameObject().tag, EmptyTag());
    EXPECT_FLOAT_EQ(rt().clock().timeScale(), 1) << "no clear sequence";

    EXPECT_TRUE(label.gameObject().activeSelf());
    const std::string& caption = dw::LocalizationString::instance->remainStonePlateCountText;
    EXPECT_EQ(label.text(), caption + "\n1/2");
    // 3.9 s and then 4.1 s bracket the end of the 4 s fade.
    rt().RunSeconds(3.9);
    EXPECT_TRUE(label.gameObject().activeSelf());
    EXPECT_GT(label.color().a, 0);
    rt().RunSeconds(0.2);
    EXPECT_FALSE(label.gameObject().activeSelf()) << "hidden once faded out over 4 s";

    Plate().Hit(5, false, false, false);
    EXPECT_EQ(dw::StageManager::currentStonePlateCount(), 1) << "a taken plate counts once";
}

// Alpha of a looping fade at points of its cycle, on the engine clock.
struct AlphaAt {
    double after;  // seconds since the previous point
    float alpha;
};

// Runs the clock from point to point, so the times are gaps and add up: {1, 0}, {0.9, 1} checks at
// 1 s and 1.9 s. The tolerance allows for frames that do not end exactly on a turning point.
void ExpectAlphas(engine::Runtime& rt, const engine::SpriteRenderer& sprite,
                  std::initializer_list<AlphaAt> points) {
    double t = 0;
    for (const AlphaAt& p : points) {
        rt.RunSeconds(p.after);
        t += p.after;
        EXPECT_NEAR(sprite.color().a, p.alpha, 0.08f) << "at " << t << " s";
    }
}

TEST_F(MapObjects, AnUntakenPlateBlinksAndATakenOneGlows) {
    Enter(2);
    auto* blinker = rt().FindObjectOfType<dw::StonePlateBlinker>();
    ASSERT_NE(blinker, nullptr);
    ASSERT_TRUE(blinker->sr);
    const engine::SpriteRenderer& mark = *blinker->sr;
    // Out over 1 s, back in over 0.9 s, and again.
    ExpectAlphas(rt(), mark, {{0, 1}, {1, 0}, {0.9, 1}, {1, 0}, {0.9, 1}});

    Plate().Hit(5, false, false, false);
    engine::GameObject& effect = *Plate().lastStonePlateEffect;
    ASSERT_TRUE(effect.activeSelf());
    auto* glow = effect.GetComponent<dw::StonePlateGlowEffect>();
    ASSERT_NE(glow, nullptr);
    ASSERT_TRUE(glow->glowSr);
    EXPECT_FLOAT_EQ(glow->glowSr->color().r, 1);
    EXPECT_FLOAT_EQ(glow->glowSr->color().b, 1) << "white from its creation";
    // Down to 0.2 over 0.5 s and back, for as long as it lives.
    EXPECT_FALSE(mark.gameObject().activeInHierarchy()) << "hidden with the plate";
    // The glow checks below run 2 s, while a blink cycle lasts 1.9 s. A blink still running would
    // end 0.1 s further into its cycle, so its alpha would not match this one.
    const float hiddenAlpha = mark.color().a;
    ExpectAlphas(rt(), *glow->glowSr, {{0, 1}, {0.5, 0.2f}, {0.5, 1}, {0.5, 0.2f}, {0.5, 1}});
    EXPECT_FLOAT_EQ(mark.color().a, hiddenAlpha) << "no blinking while hidden";
}

TEST(StonePlatePopup, FormatsCaptionOverTakenAndNeeded) {
    EXPECT_EQ(dw::StonePlateCountEffect::Format("Plates", 4, 4), "Plates\n4/4");
}

TEST_F(MapObjects, TheLastPlateUnlocksTheNextStageAndRunsTheClearSequence) {
    // One of two plates is already taken, so the next hit reaches the total.
    Enter(2, 1);
    engine::LogCapture log;
    Plate().Hit(5, false, false, false);
    EXPECT_EQ(dw::StageManager::latestStage(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Stage"), 1);
    // The count is reset and its saved entry removed, so the next stage does not start with plates
    // from this one.
    EXPECT_EQ(dw::StageManager::currentStonePlateCount(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("StonePlateCount"));
    EXPECT_FALSE(
        dw::StonePlateCountEffect::instance->stonePlateCountText->gameObject().activeSelf())
        << "the clear shows no count popup";

    // 0.2 s of game time at a tenth of the speed: 2 s of frames.
    EXPECT_FLOAT_EQ(rt().clock().timeScale(), 0.1f);
    // Checks at 1.9 s and 2.1 s enclose the end of the slow motion at 2 s.
    rt().RunSeconds(1.9);
    EXPECT_FLOAT_EQ(rt().clock().timeScale(), 0.1f);
    rt().RunSeconds(0.2);
    EXPECT_FLOAT_EQ(rt().clock().timeScale(), 1);
    // Then 2 s at normal speed before the result.
    rt().RunSeconds(1.8);
    // The slow motion ended near 2 s and the wait adds 2 s, so the result is due at about 4 s; the
    // checks fall at 3.9 s and 4.2 s.
    EXPECT_FALSE(log.Contains("stage cleared"));
    rt().RunSeconds(0.3);
    EXPECT_TRUE(log.Contains("stage cleared"));
}

TEST_F(MapObjects, TheTutorialPlateUnlocksStageOneWithoutTheClearSequence) {
    Enter(1);
    // Switched on after the entry and off right after the hit, so that just the hit sees the
    // tutorial.
    dw::TutorialManager::isOn = true;
    Plate().Hit(5, false, false, false);
    dw::TutorialManager::isOn = false;
    EXPECT_EQ(dw::StageManager::latestStage(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Stage"), 1);
    EXPECT_FALSE(Plate().IsRoutineRunning("RunLastStonePlateEffect"));
    EXPECT_FLOAT_EQ(rt().clock().timeScale(), 1);
    EXPECT_FALSE(
        dw::StonePlateCountEffect::instance->stonePlateCountText->gameObject().activeSelf());
    EXPECT_FALSE(Plate().lastStonePlateEffect->activeSelf());
}

TEST_F(MapObjects, TheLastMapsFinalPlateUnlocksNothingAndTheRunGoesOn) {
    Enter(2, 1);
    // Both maps built in: stage 1 is the last one.
    dw::StageManager::SetLatestStage(1);
    // Moves the stage counters alone; the plate hit is still the one of the map entered, which has
    // the same layout and total.
    dw::StageManager::SetCurrentStage(1);
    Plate().Hit(5, false, false, false);
    EXPECT_EQ(dw::StageManager::latestStage(), 1);
    // With no next stage to unlock, the count stays at the total instead of going back to 0, and
    // the popup shows 2/2.
    EXPECT_EQ(dw::StageManager::currentStonePlateCount(), 2);
    EXPECT_FLOAT_EQ(rt().clock().timeScale(), 1);
    const std::string& caption = dw::LocalizationString::instance->remainStonePlateCountText;
    EXPECT_EQ(dw::StonePlateCountEffect::instance->stonePlateCountText->text(), caption + "\n2/2");
}

}  // namespace
