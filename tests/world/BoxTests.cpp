/*
 * Tests what striking a box does: which outcome a draw picks, what is credited to the wallet,
 * which sounds play, and what happens to the cell and the object. The first two suites call static
 * functions directly; the rest use the Boxes fixture, whose Enter builds a small staged world and
 * must run before anything touches the runtime or the units. A test then snapshots the wallet,
 * scripts the random draws, hits a box and compares a second snapshot. Wallet, map grid, stage and
 * tutorial flag are static state shared by all tests, so amounts are checked as differences or set
 * to a known value first.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/maps/BuiltInMaps.h"
#include "content/scenes/DeathEffectParts.h"
#include "engine/Audio.h"
#include "engine/PlayerPrefs.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Transform.h"
#include "game/progression/Inventory.h"
#include "game/progression/RelicStat.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/shell/IListener.h"
#include "game/shell/TutorialManager.h"
#include "game/world/BoxObject.h"
#include "game/world/GoldBoxObject.h"
#include "game/world/MapSaver.h"
#include "game/world/RewardBoxObject.h"
#include "tests/world/StagedWorld.h"

namespace {

using dw::GameTag;
using dw::Inventory;
using dw::Matrix;
using dw::testing::StagedWorld;
using dw::testing::TestMap;
using Kind = GameTag::UnitType;
using Jewel = GameTag::Jewerly;

// Matrix::unitStateList and the saved cells hold plain ints, so a unit type needs this cast before
// it can be compared with them.
constexpr int Code(Kind kind) {
    return static_cast<int>(kind);
}
// Turns a unit type into the number a map layout uses for it. The reward box is 201 and the other
// kinds keep their enum distance from it, so the layout codes follow the enum order.
constexpr int DesignCode(Kind kind) {
    return 201 + Code(kind) - Code(Kind::RewardBox);
}

// --- The outcome pick --------------------------------------------------------

struct PickCase {
    // Becomes the test's name in the suite, so it has to be unique there and made of letters and
    // digits.
    const char* name;
    std::vector<float> ratios;
    float r;
    int expected;
};

class OutcomePick : public testing::TestWithParam<PickCase> {};

// The pick adds up the ratios and takes the first index whose running sum reaches the draw. With
// {70, 10, 20} the sums are 70, 80 and 100: a draw of 70 gives index 0, 70.01 gives 1, and 100
// gives 2.
TEST_P(OutcomePick, FirstRunningSumNotBelowTheDraw) {
    const PickCase& c = GetParam();
    EXPECT_EQ(dw::BoxObject::PickOutcome(c.ratios, c.r), c.expected);
}

// The comparison includes equality, so a draw of 0 picks the first entry even when its ratio is 0.
// A table that sums to less than the draw, such as 10 + 20 + 30 + 39 = 99 against 99.5, gives
// index 0, and so does an empty one.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, OutcomePick,
    testing::Values(PickCase{"ZeroTakesTheFirst", {70, 10, 20}, 0, 0},
                    PickCase{"ZeroTakesAnEmptyFirstEntry", {0, 10, 90}, 0, 0},
                    PickCase{"EqualToTheFirstSum", {70, 10, 20}, 70, 0},
                    PickCase{"JustPastTheFirstSum", {70, 10, 20}, 70.01f, 1},
                    PickCase{"EqualToTheSecondSum", {70, 10, 20}, 80, 1},
                    PickCase{"HundredTakesTheLast", {70, 10, 20}, 100, 2},
                    PickCase{"HundredReachesTheRelicBox", {10, 20, 30, 40}, 100, 3},
                    PickCase{"ShortTableFallsBack", {10, 20, 30, 39}, 99.5f, 0},
                    PickCase{"ShortTableLastSum", {10, 20, 30, 39}, 99, 3},
                    PickCase{"EmptyTableFallsBack", {}, 50, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- The gold box's jewel kinds on the built-in maps ------------------------

struct KindsCase {
    int stage;
    std::vector<Jewel> kinds;
};

class GoldBoxJewelKinds : public testing::TestWithParam<KindsCase> {};

// The expected kinds are those with a ratio above zero in the map's last band, in enum order. Only
// that band counts, however shallow the box stands.
TEST_P(GoldBoxJewelKinds, AreTheKindsOfTheMapsDeepestBand) {
    const auto maps = dw::BuiltInMaps::Make();
    EXPECT_EQ(dw::GoldBoxObject::JewelKinds(*maps.at(GetParam().stage)), GetParam().kinds);
}

// Stages 3 and 5 end in a band without rubies and stage 4 in one without amethysts, so these rows
// would catch a lookup that used the first band or a fixed list.
INSTANTIATE_TEST_SUITE_P(
    Maps, GoldBoxJewelKinds,
    testing::Values(KindsCase{0, {Jewel::Ruby, Jewel::Emerald, Jewel::Sapphire}},
                    KindsCase{1, {Jewel::Ruby, Jewel::Emerald, Jewel::Sapphire}},
                    KindsCase{2, {Jewel::Ruby, Jewel::Emerald, Jewel::Sapphire}},
                    KindsCase{3, {Jewel::Emerald, Jewel::Sapphire, Jewel::Amethyst, Jewel::Opal}},
                    KindsCase{4, {Jewel::Ruby, Jewel::Emerald, Jewel::Sapphire, Jewel::Opal}},
                    KindsCase{5, {Jewel::Emerald, Jewel::Sapphire, Jewel::Amethyst, Jewel::Opal}}));

// --- Boxes in a staged map ---------------------------------------------------

// Stage 1 of a 10 by 10 open map whose line at row 3 puts row 5 in its second
// band; stage 0 has two lines, so row 5 is in overall band 4 there. The
// boxes stand in row 5, inside the window of the hero entering at column 4
// of row 0. The deepest band of stage 1 holds only emeralds and amethysts.
constexpr int kRow = 5;
// The three columns are two apart, so no box is a direct neighbour of another and each can be hit
// and checked on its own.
constexpr int kBoxColumn = 4;
constexpr int kGoldBoxColumn = 2;
constexpr int kRewardBoxColumn = 6;
constexpr int kOverallBand = 4;

// Builds a map with one box of each kind. The given lines split it into lines.size() + 1 bands, so
// the jewel table gets one even entry per line plus a last one with only two kinds. TestMap cells
// are written column first, while Matrix::unitStateList is indexed row first.
std::unique_ptr<TestMap> BoxMap(std::vector<int> lines) {
    std::vector<dw::JewerlySpawnData> jewels(lines.size(),
                                             dw::JewerlySpawnData(20, 20, 20, 20, 20));
    // This last entry gives the gold box exactly two kinds to choose from, which makes the kind
    // draw predictable: 0 is the emerald and 1 the amethyst.
    jewels.emplace_back(0, 50, 0, 50, 0);
    return std::make_unique<TestMap>(
        10, dw::testing::kEmptyCode,
        std::initializer_list<TestMap::Cell>{{kBoxColumn, kRow, DesignCode(Kind::Box)},
                                             {kGoldBoxColumn, kRow, DesignCode(Kind::GoldBox)},
                                             {kRewardBoxColumn, kRow, DesignCode(Kind::RewardBox)}},
        std::move(lines), std::move(jewels));
}

// The wallet's saved totals, read before and after an opening.
struct Totals {
    // The member initializers read the statics at construction, so declaring a Totals takes the
    // snapshot. Its place in a test matters: before the hit for the old values, after it for the
    // new ones.
    int gold = Inventory::totalMoney[0];
    int diamonds = Inventory::totalMoney[1];
    std::array<int, 5> jewels = Inventory::totalJewerly;
    int relicBoxes = dw::RelicStat::relicBoxCount;
};

class Boxes : public testing::Test {
protected:
    // The flag is static and outlives a test, so it is cleared here, before Enter builds a world
    // that might read it.
    Boxes() { dw::TutorialManager::isOn = false; }

    // The stage selection, then the staged scene's world with the wallet and
    // the death effects, as the game scene has them. Stages past 1 repeat the
    // stage-1 map.
    void Enter(int stage = 1) {
        // The index in this list is the stage number. Stage 0 has two lines and every later one
        // has one, which is why the overall band in row 5 of stage 1 is 2 + 2 = 4.
        std::vector<std::unique_ptr<dw::MapData>> maps;
        maps.push_back(BoxMap({2, 4}));
        for (int s = 1; s <= stage; ++s) {
            maps.push_back(BoxMap({3}));
        }
        world = std::make_unique<StagedWorld>(std::move(maps));
        auto backend = std::make_unique<engine::RecordingAudioBackend>(rt().clock());
        // The raw pointer is taken before ownership moves to the audio system. It stays usable
        // while the world, and with it the runtime, is alive.
        audio = backend.get();
        engine::Audio::Of(rt()).SetBackend(std::move(backend));
        // The stage is chosen before the scene parts are added, because the staged map is built
        // for the current stage.
        dw::StageManager::SetLatestStage(stage);
        dw::StageManager::SetCurrentStage(stage);
        world->stages->LoadMapPaperBools();
        world->stages->SetDifficultyLine();
        rt().BeginBuild();
        auto& sounds = rt().CreateObject("GameEsmPlayer").AddComponent<dw::GameEsmPlayer>();
        // These clip names are what Heard returns later, so the expected lists in the tests have
        // to use the same strings.
        sounds.boxOpenSound = "BoxOpen";
        sounds.boxLockSound = "BoxLock";
        sounds.moneyGettingSound = "Money";
        dw::scenes::AddGameSceneWorld(rt());
        dw::scenes::AddDeathEffects(rt());
        dw::scenes::AddWallet(rt());
        dw::scenes::AddStagedMap(rt());
        rt().EndBuild();
        rt().RunFrames(1);
        // The boxes are placed relative to this entry cell, so a hero standing elsewhere would
        // make the later checks meaningless. A failure here ends Enter, not the test that called
        // it.
        ASSERT_EQ(Matrix::playerXIdx, 4);
        ASSERT_EQ(Matrix::playerYIdx, 0);
    }
    // Works only after Enter, since world is null until then.
    engine::Runtime& rt() const { return world->runtime; }
    // Drops what is left of an earlier script, so the next draw made is the first one given here.
    // Call it after Enter and right before the hit, or draws made in between would use up the
    // numbers.
    void Script(std::vector<double> draws) const {
        rt().random().ClearScript();
        rt().random().Script(draws);
    }
    // The box sounds played so far, in order.
    std::vector<std::string> Heard() const {
        std::vector<std::string> clips;
        for (const auto& shot : audio->shots()) {
            clips.push_back(shot.clip);
        }
        // Sounds played by any source are included, so a test that compares the full list also
        // proves that nothing else was heard.
        return clips;
    }
    // The cell is free ground, saved so, and its object goes at frame end.
    void ExpectOpened(int column) const {
        // The callers run no frame between the hit and this check, so the grid, the saved value
        // and the lookup all have to change within the hit itself.
        EXPECT_EQ(Matrix::unitStateList[kRow][column], Code(Kind::SoilEmpty));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(
                      dw::MapSaver::CellKey(dw::StageManager::currentStage(), kRow, column)),
                  Code(Kind::SoilEmpty));
        EXPECT_EQ(StagedWorld::At(column, kRow), nullptr);
    }

    std::unique_ptr<StagedWorld> world;
    engine::RecordingAudioBackend* audio = nullptr;
};

// One opening plays exactly these two clips in this order; a second opening would make the list
// four long.
const std::vector<std::string> kOpenSounds{"BoxOpen", "Money"};

TEST_F(Boxes, TheTemplatesGiveEachKindItsBehaviourAndParts) {
    Enter();
    auto* box = StagedWorld::UnitAt<dw::BoxObject>(kBoxColumn, kRow);
    auto* goldBox = StagedWorld::UnitAt<dw::GoldBoxObject>(kGoldBoxColumn, kRow);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(goldBox, nullptr);
    ASSERT_NE(StagedWorld::UnitAt<dw::RewardBoxObject>(kRewardBoxColumn, kRow), nullptr);
    EXPECT_EQ(box->difficulty, kOverallBand);
    // The break-apart test takes the first sprite as the lid and the last as the body, so it needs
    // at least two distinct entries.
    EXPECT_GE(box->spList.size(), 2u);
    EXPECT_GE(goldBox->spList.size(), 2u);
    ASSERT_TRUE(goldBox->noGoldKeyEffect);
    EXPECT_FALSE(goldBox->noGoldKeyEffect->activeSelf());
}

TEST_F(Boxes, AWeakHitOpensABoxAndItsPartsBreakApart) {
    Enter();
    auto& box = *StagedWorld::UnitAt<dw::BoxObject>(kBoxColumn, kRow);
    // The list is copied because the box is destroyed at the end of the frame while its parts live
    // on. A reference into the box would no longer be valid afterwards.
    const std::vector<engine::Ref<engine::SpriteRenderer>> parts = box.spList;
    const float bodyY = parts.back()->transform().position().y;
    Script({10});
    EXPECT_TRUE(box.Hit(0.1f, false, false, false)) << "the hero steps in at once";
    ExpectOpened(kBoxColumn);
    rt().RunSeconds(1);
    ASSERT_TRUE(parts.front());
    EXPECT_LT(parts.front()->transform().position().y, bodyY) << "the lid falls";
    ASSERT_TRUE(parts.back());
    EXPECT_FLOAT_EQ(parts.back()->transform().position().y, bodyY) << "the body stays";
    // That makes 2.4 seconds since the hit. The references test false once their objects are
    // destroyed, which shows that the parts clean themselves up.
    rt().RunSeconds(1.4);
    for (const auto& part : parts) {
        EXPECT_FALSE(part);
    }
}

struct PayCase {
    const char* name;
    std::vector<float> ratios;  // empty: the game's values
    std::vector<double> draws;  // r, then the amount and kind draws
    int gold;
    int diamonds;
    // Matters only when jewels is above 0. With a count of 0 every kind has to stay unchanged,
    // whichever one is named here.
    Jewel jewel;
    int jewels;
};

class BoxPayout : public Boxes, public testing::WithParamInterface<PayCase> {};

TEST_P(BoxPayout, CreditsTheDrawnOutcome) {
    const PayCase& c = GetParam();
    Enter();
    if (!c.ratios.empty()) {
        // Replaced after Enter, because the balance manager belongs to the world that Enter
        // builds, and before the hit, which reads the table.
        dw::BalanceManager::instance->boxSpawnRatio = c.ratios;
    }
    auto& box = *StagedWorld::UnitAt<dw::BoxObject>(kBoxColumn, kRow);
    const Totals before;
    Script(c.draws);
    ASSERT_TRUE(box.Hit(5, false, false, false));
    // Every scripted number has to be used. An outcome that skipped its amount or kind draw would
    // leave one behind.
    EXPECT_EQ(rt().random().scriptedLeft(), 0u);
    const Totals after;
    EXPECT_EQ(after.gold - before.gold, c.gold);
    EXPECT_EQ(after.diamonds - before.diamonds, c.diamonds);
    for (int j = 0; j < 5; ++j) {
        const int expected = j == static_cast<int>(c.jewel) ? c.jewels : 0;
        EXPECT_EQ(after.jewels[j] - before.jewels[j], expected) << "jewel " << j;
    }
    EXPECT_EQ(Heard(), kOpenSounds) << "whatever the outcome";
    ExpectOpened(kBoxColumn);
}

// Gold needs one draw and pays 100 per overall band, here 400. Diamonds take a second draw for the
// amount and jewels a third for the kind: {100, 1, 4} is the last outcome, one jewel, kind 4, the
// opal. Index 3 lies past a plain box's outcomes, so nothing is paid though the box still opens.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, BoxPayout,
    testing::Values(
        PayCase{"GoldByTheRowsOverallBand", {}, {0}, 100 * kOverallBand, 0, Jewel::Ruby, 0},
        PayCase{"FallbackIsGold", {10, 10, 10}, {50}, 100 * kOverallBand, 0, Jewel::Ruby, 0},
        PayCase{"Diamonds", {}, {75, 5}, 0, 5, Jewel::Ruby, 0},
        PayCase{"JewelsOfAnyKind", {}, {100, 1, 4}, 0, 0, Jewel::Opal, 1},
        PayCase{"PastTheTableNothing", {0, 0, 0, 100}, {50}, 0, 0, Jewel::Ruby, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(Boxes, AGoldBoxWithoutAKeyShowsTheHintAndStaysShut) {
    Enter();
    Inventory::totalGoldKey = 0;
    auto& goldBox = *StagedWorld::UnitAt<dw::GoldBoxObject>(kGoldBoxColumn, kRow);
    const Totals before;
    // Two hits show that a refusal changes nothing: the box stays in the grid, no key count goes
    // negative, and the hint and the lock sound work the second time too.
    for (int hit = 0; hit < 2; ++hit) {
        EXPECT_FALSE(goldBox.Hit(100, false, false, true)) << hit;
        EXPECT_TRUE(goldBox.noGoldKeyEffect->activeSelf()) << hit;
        EXPECT_EQ(Inventory::totalGoldKey, 0) << "nothing spent";
        EXPECT_EQ(Matrix::unitStateList[kRow][kGoldBoxColumn], Code(Kind::GoldBox));
        EXPECT_EQ(StagedWorld::At(kGoldBoxColumn, kRow), &goldBox.gameObject());
    }
    EXPECT_EQ(Totals().gold, before.gold);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"BoxLock", "BoxLock"}));
    rt().RunSeconds(3);
    EXPECT_FALSE(goldBox.noGoldKeyEffect->activeSelf()) << "the hint hides itself";
    goldBox.Hit(1, false, false, false);
    EXPECT_TRUE(goldBox.noGoldKeyEffect->activeSelf()) << "and shows again at the next hit";
}

TEST_F(Boxes, AGoldBoxSpendsExactlyOneKeyAndTheHeroStays) {
    Enter();
    // Brings the key count to exactly 2 whatever earlier tests left. With two keys a double charge
    // would show as 0 instead of 1.
    Inventory::instance->PlusGoldKey(2 - Inventory::totalGoldKey);
    auto& goldBox = *StagedWorld::UnitAt<dw::GoldBoxObject>(kGoldBoxColumn, kRow);
    Script({0});
    EXPECT_FALSE(goldBox.Hit(1, false, false, false)) << "the next step walks in";
    goldBox.Hit(1, false, false, false);  // a second hit before it is gone
    EXPECT_EQ(Inventory::totalGoldKey, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GoldKeyCount"), 1);
    // The box object still exists at this point because it goes only at the end of the frame, so
    // its hint can be read after it opened.
    EXPECT_FALSE(goldBox.noGoldKeyEffect->activeSelf());
    EXPECT_EQ(Heard(), kOpenSounds);
    ExpectOpened(kGoldBoxColumn);
}

struct GoldPayCase {
    const char* name;
    int stage;
    std::vector<double> draws;
    int gold;
    int diamonds;
    Jewel jewel;
    int jewels;
    int relicBoxes;
};

class GoldBoxPayout : public Boxes, public testing::WithParamInterface<GoldPayCase> {};

TEST_P(GoldBoxPayout, CreditsTheDrawnOutcome) {
    const GoldPayCase& c = GetParam();
    Enter(c.stage);
    // A fixed table with running sums 10, 30, 60 and 100, so each draw in the cases below sits
    // exactly on the upper edge of its outcome.
    dw::BalanceManager::instance->goldBoxSpawnRatio = {10, 20, 30, 40};
    Inventory::instance->PlusGoldKey(1 - Inventory::totalGoldKey);
    auto& goldBox = *StagedWorld::UnitAt<dw::GoldBoxObject>(kGoldBoxColumn, kRow);
    const Totals before;
    Script(c.draws);
    goldBox.Hit(1, false, false, false);
    EXPECT_EQ(rt().random().scriptedLeft(), 0u);
    const Totals after;
    EXPECT_EQ(after.gold - before.gold, c.gold);
    EXPECT_EQ(after.diamonds - before.diamonds, c.diamonds);
    for (int j = 0; j < 5; ++j) {
        const int expected = j == static_cast<int>(c.jewel) ? c.jewels : 0;
        EXPECT_EQ(after.jewels[j] - before.jewels[j], expected) << "jewel " << j;
    }
    EXPECT_EQ(after.relicBoxes - before.relicBoxes, c.relicBoxes);
    EXPECT_EQ(Inventory::totalGoldKey, 0);
}

// Gold pays 1000 per stage, so stage 3 gives 3000. The amount draws are credited as they are, 29
// diamonds or 5 jewels, and a draw of exactly 100 still reaches the fourth outcome.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GoldBoxPayout,
    testing::Values(GoldPayCase{"GoldOnStageOne", 1, {10}, 1000, 0, Jewel::Ruby, 0, 0},
                    GoldPayCase{"GoldOnStageThree", 3, {0}, 3000, 0, Jewel::Ruby, 0, 0},
                    GoldPayCase{"Diamonds", 1, {30, 29}, 0, 29, Jewel::Ruby, 0, 0},
                    // Kinds of the deepest band: emerald and amethyst; the second.
                    GoldPayCase{
                        "JewelsOfTheDeepestBand", 1, {60, 5, 1}, 0, 0, Jewel::Amethyst, 5, 0},
                    GoldPayCase{"RelicBoxAtAHundred", 1, {100}, 0, 0, Jewel::Ruby, 0, 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(Boxes, AGoldBoxShortTableFallsBackToGold) {
    Enter();
    dw::BalanceManager::instance->goldBoxSpawnRatio = {10, 20, 30, 39};
    Inventory::instance->PlusGoldKey(1 - Inventory::totalGoldKey);
    const Totals before;
    // The sums end at 99, so 99.5 matches no entry and index 0 applies, which is gold. A fallback
    // to the last entry would give a relic box instead.
    Script({99.5});
    StagedWorld::UnitAt<dw::GoldBoxObject>(kGoldBoxColumn, kRow)->Hit(1, false, false, false);
    EXPECT_EQ(Totals().gold - before.gold, 1000);
    EXPECT_EQ(Totals().relicBoxes, before.relicBoxes);
}

TEST_F(Boxes, ARewardBoxGivesOneRelicBoxAndFreesItsCell) {
    Enter();
    auto& reward = *StagedWorld::UnitAt<dw::RewardBoxObject>(kRewardBoxColumn, kRow);
    const Totals before;
    // Unlike the gold box, this one returns true, so the hero moves in at once, and even a hit of
    // 0.1 is enough.
    EXPECT_TRUE(reward.Hit(0.1f, false, false, false));
    EXPECT_EQ(dw::RelicStat::relicBoxCount, before.relicBoxes + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RelicBoxCount"), before.relicBoxes + 1);
    EXPECT_EQ(Totals().gold, before.gold);
    EXPECT_EQ(Heard(), kOpenSounds);
    ExpectOpened(kRewardBoxColumn);
}

// The running tutorial's step counter: it hears every step a map object
// reports done.
class TutorialSteps final : public engine::Component, public dw::IListener {
public:
    // Keeps each sender in order, so a test can check both how often the step was reported and by
    // which object.
    std::vector<engine::Component*> senders;
    void OnEvent(dw::EVENT_TYPE type, engine::Component* sender, const std::any&) override {
        if (type == dw::EVENT_TYPE::Tutorial_Action_Done) {
            senders.push_back(sender);
        }
    }
};

class RewardBoxTutorial : public Boxes, public testing::WithParamInterface<bool> {};

TEST_P(RewardBoxTutorial, ARewardBoxIsOneTutorialStepOnlyWhileATutorialRuns) {
    Enter();
    // The event manager and the listener are added to the world already running.
    // EventManager::instance is used only after EndBuild, once the new objects are in place.
    rt().BeginBuild();
    engine::GameObject& hub = rt().CreateObject("EventManager");
    hub.AddComponent<dw::EventManager>();
    auto& steps = hub.AddComponent<TutorialSteps>();
    rt().EndBuild();
    // The manager takes the listener by its interface, so the component makes a reference to its
    // own IListener part.
    dw::EventManager::instance->AddListener(dw::EVENT_TYPE::Tutorial_Action_Done,
                                            steps.RefTo(static_cast<dw::IListener*>(&steps)));
    // Switched on only around the hit. Enter therefore builds the same world in both cases, and
    // the static flag is off again before the checks.
    dw::TutorialManager::isOn = GetParam();
    auto& reward = *StagedWorld::UnitAt<dw::RewardBoxObject>(kRewardBoxColumn, kRow);
    reward.Hit(1, false, false, false);
    dw::TutorialManager::isOn = false;
    if (GetParam()) {
        EXPECT_EQ(steps.senders, std::vector<engine::Component*>{&reward});
    } else {
        EXPECT_TRUE(steps.senders.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(TutorialOnOrOff, RewardBoxTutorial, testing::Bool());

}  // namespace
