/*
 * These tests drive the stage manager through saved preferences and calls, then check what it
 * holds in memory, what it writes back and which attribution events it sends. Creating a manager
 * is what loads progress, so a test stores its values first, creates the manager next and picks a
 * stage after that. Stage, plate count and the mode flags are static and outlive a single test,
 * while the runtime belongs to the fixture object and is new for each test. The last group fills
 * the store with world and player keys and checks which of them survive the first-run wipe.
 */
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <set>
#include <string>

#include "content/maps/BuiltInMaps.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/services/Appsflyer.h"
#include "game/shell/TutorialManager.h"
#include "game/world/MapSaver.h"
#include "game/world/StageManager.h"
#include "platform/LocalAttributionSdk.h"

namespace {

using dw::StageManager;

// One app run: a runtime with its own store and the attribution service.
class StageProgress : public testing::Test {
protected:
    // The statics keep what the previous test left in them, so they are put back by hand here.
    // With isTutorialFirst true and the tutorial off, creating a manager wipes nothing; a test
    // that wants the wipe only has to turn isOn on.
    void SetUp() override {
        StageManager::isTutorialFirst = true;
        StageManager::isInfinityMode = false;
        StageManager::SetCurrentStage(0);
        StageManager::SetLatestStage(0);
        StageManager::SetCurrentStonePlateCount(0);
        dw::TutorialManager::isOn = false;
        // The runtime takes ownership of the service; the fixture keeps a plain pointer to read
        // the recorded events, valid as long as the runtime lives.
        attribution = &runtime.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
        runtime.CreateObject("appsflyer").AddComponent<dw::Appsflyer>();
    }
    // Some tests leave the tutorial flag on. It is static, so without this it would reach tests of
    // other fixtures in the same process.
    void TearDown() override { dw::TutorialManager::isOn = false; }

    // The manager reads the saved progress while it is being added, before any frame runs, so
    // preferences set after this call are not picked up. Calling it again with a manager already
    // alive still repeats the load.
    StageManager& Create(const char* name = "stages") {
        return runtime.CreateObject(name).AddComponent<StageManager>(dw::BuiltInMaps::Make());
    }
    // The order matters: creation sets the current stage back to 0, so the stage is chosen
    // afterwards, and both the map pieces and the difficulty lines are taken for whichever stage
    // is current when they are asked for.
    StageManager& StartStage(int stage) {
        StageManager& stages = Create();
        StageManager::SetCurrentStage(stage);
        stages.LoadMapPaperBools();
        stages.SetDifficultyLine();
        return stages;
    }
    // Names in the order they were sent, so a comparison with a whole list also catches an extra
    // or repeated event.
    std::vector<std::string> AttributionNames() const {
        std::vector<std::string> names;
        for (const auto& e : attribution->events()) {
            names.push_back(e.name);
        }
        return names;
    }

    engine::Runtime runtime{{}};
    platform::LocalAttributionSdk* attribution = nullptr;
};

// Rows count from 0 and bands from 1. The band restarts in each map, while overall runs on from
// map to map.
struct BandCase {
    int stage;
    int row;
    int band;
    int overall;
};

// StageProgress already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Bands : public StageProgress, public testing::WithParamInterface<BandCase> {};

TEST_P(Bands, BandOfARowInItsMapAndAcrossAllMaps) {
    const BandCase& c = GetParam();
    StageManager& stages = StartStage(c.stage);
    EXPECT_EQ(stages.GetOriginDifficulty(c.row), c.band);
    EXPECT_EQ(stages.GetDifficulty(c.row), c.overall);
}

// Rows on both sides of a border pin where a band starts: in stage 1, row 20 is still band 1 and
// row 21 is band 2. Overall adds the bands of earlier maps from stage 1 on, as stages 0 and 1 both
// begin at 1. Stages 1 to 4 have 2, 3, 4 and 4 bands, so band 2 of stage 5 is 13 + 2 = 15.
INSTANTIATE_TEST_SUITE_P(
    EveryStage, Bands,
    testing::Values(BandCase{0, 0, 1, 1}, BandCase{0, 9, 1, 1}, BandCase{1, 0, 1, 1},
                    BandCase{1, 20, 1, 1}, BandCase{1, 21, 2, 2}, BandCase{1, 39, 2, 2},
                    BandCase{2, 25, 1, 3}, BandCase{2, 26, 2, 4}, BandCase{2, 50, 2, 4},
                    BandCase{2, 51, 3, 5}, BandCase{2, 69, 3, 5}, BandCase{3, 0, 1, 6},
                    BandCase{3, 75, 3, 8}, BandCase{3, 76, 4, 9}, BandCase{3, 99, 4, 9},
                    BandCase{4, 0, 1, 10}, BandCase{4, 99, 4, 13}, BandCase{5, 0, 1, 14},
                    BandCase{5, 50, 2, 15}, BandCase{5, 99, 4, 17}));

TEST_F(StageProgress, TheMapsComeInStageOrder) {
    StageManager& stages = Create();
    ASSERT_EQ(stages.GetStageCount(), 6);
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(stages.GetMapData(s).num, s);
    }
    StageManager::SetCurrentStage(4);
    EXPECT_EQ(stages.GetMapData().name, "Map4");
    EXPECT_TRUE(stages.difficultyLines().empty()) << "not set before SetDifficultyLine";
    stages.SetDifficultyLine();
    // Comparing addresses, not contents, shows that the manager hands out the current map's own
    // lines and no copy of them.
    EXPECT_EQ(&stages.difficultyLines(), &stages.GetMapData().difficultyLines);
}

TEST_F(StageProgress, CreationLoadsTheSavedProgressAndResetsTheCurrentStage) {
    engine::PlayerPrefs::SetInt("Stage", 3);
    engine::PlayerPrefs::SetInt("StonePlateCount", 2);
    engine::PlayerPrefs::SetInt("PyramidTryCount", 9);
    // Set to something other than 0 first, so that the 0 expected below can only come from the
    // creation.
    StageManager::SetCurrentStage(4);
    StageManager& stages = Create();
    EXPECT_EQ(StageManager::instance.Get(), &stages);
    EXPECT_EQ(StageManager::currentStage(), 0);
    EXPECT_EQ(StageManager::latestStage(), 3);
    EXPECT_EQ(StageManager::currentStonePlateCount(), 2);
    EXPECT_EQ(stages.tryCount(), 9);
}

TEST_F(StageProgress, DamagedProgressIsTreatedAsAbsent) {
    // With six maps the valid stages are 0 to 5, so 6 is the first value past the end. The log
    // capture is made anew in each pass, so each bad value has to raise its own warning.
    for (int bad : {6, -1, 99}) {
        engine::PlayerPrefs::SetInt("Stage", bad);
        engine::LogCapture log;
        Create();
        EXPECT_EQ(StageManager::latestStage(), 0) << bad;
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
    }
    // A number stored as text has the wrong type and counts as absent; it is not parsed into stage
    // 2. A negative plate count likewise becomes 0.
    engine::PlayerPrefs::SetString("Stage", "2");
    engine::PlayerPrefs::SetInt("StonePlateCount", -3);
    Create();
    EXPECT_EQ(StageManager::latestStage(), 0);
    EXPECT_EQ(StageManager::currentStonePlateCount(), 0);
    engine::PlayerPrefs::SetInt("Stage", 5);
    Create();
    EXPECT_EQ(StageManager::latestStage(), 5) << "the last stage is a stage";
}

TEST_F(StageProgress, ASecondManagerResetsTheStageReloadsAndGoes) {
    StageManager& first = Create();
    StageManager::SetCurrentStage(3);
    StageManager::isInfinityMode = true;
    engine::PlayerPrefs::SetInt("Stage", 2);
    engine::PlayerPrefs::SetInt("StonePlateCount", 1);
    engine::GameObject& again = runtime.CreateObject("stages-again");
    again.AddComponent<StageManager>(dw::BuiltInMaps::Make());
    // The weak reference is taken before the frame runs, because the plain reference must not be
    // used once the object is gone. The reset and reload are already visible at this point; only
    // the removal of the duplicate waits for the frame.
    engine::Ref<engine::GameObject> againRef = again.ref();
    EXPECT_EQ(StageManager::currentStage(), 0);
    EXPECT_EQ(StageManager::latestStage(), 2);
    EXPECT_EQ(StageManager::currentStonePlateCount(), 1);
    EXPECT_TRUE(StageManager::isInfinityMode) << "the return to the lobby keeps the mode";
    runtime.RunFrames(1);
    EXPECT_FALSE(againRef);
    EXPECT_EQ(StageManager::instance.Get(), &first);
}

TEST_F(StageProgress, TryAndPlateCountsAreSavedAtOnce) {
    StageManager& stages = StartStage(1);
    stages.PlusTryCount();
    stages.PlusTryCount();
    stages.PlusStonePlateCount();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PyramidTryCount"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StonePlateCount"), 1);
    EXPECT_EQ(stages.tryCount(), 2);
}

// One more than the int maximum would be signed overflow, which is undefined in C++. The counts
// stop at the limit instead, both in memory and in the store.
TEST_F(StageProgress, CountsStoredAtTheIntLimitStayThere) {
    engine::PlayerPrefs::SetInt("PyramidTryCount", std::numeric_limits<int>::max());
    engine::PlayerPrefs::SetInt("StonePlateCount", std::numeric_limits<int>::max());
    StageManager& stages = StartStage(1);
    stages.PlusTryCount();
    stages.PlusStonePlateCount();
    EXPECT_EQ(stages.tryCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PyramidTryCount"), std::numeric_limits<int>::max());
    EXPECT_EQ(StageManager::currentStonePlateCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StonePlateCount"), std::numeric_limits<int>::max());
}

TEST_F(StageProgress, CheckNextStageWaitsForEveryPlate) {
    StageManager& stages = StartStage(1);
    // Creation found no saved stage and loaded 0, so the latest stage is raised to the one being
    // played. Stage 1 has two plates: the first leaves the check false, the second lets it unlock
    // stage 2.
    StageManager::SetLatestStage(1);
    stages.PlusStonePlateCount();
    EXPECT_FALSE(stages.CheckNextStage());
    EXPECT_TRUE(attribution->events().empty()) << "nothing is sent before the last plate";
    stages.PlusStonePlateCount();
    EXPECT_TRUE(stages.CheckNextStage());
    // The quotation marks around the stage number are part of the event name.
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"Dunewarden_Stage_Clear\"1\""}));
    EXPECT_TRUE(attribution->events()[0].values.empty());
    EXPECT_EQ(StageManager::latestStage(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Stage"), 2);
    // An unlock starts the plate count over for the new stage, and the saved key is deleted, not
    // stored as 0.
    EXPECT_EQ(StageManager::currentStonePlateCount(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("StonePlateCount"));
}

TEST_F(StageProgress, TheLastMapUnlocksNothing) {
    // Stored before the manager exists, so creation loads 5 as the latest stage.
    engine::PlayerPrefs::SetInt("Stage", 5);
    StageManager& stages = StartStage(5);
    for (int i = 0; i < 4; ++i) {
        stages.PlusStonePlateCount();
    }
    // All four plates are in, so the clear event is still sent, but there is no stage 6 to open.
    // The result is false and, unlike after an unlock, the plates are not reset.
    EXPECT_FALSE(stages.CheckNextStage());
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"Dunewarden_Stage_Clear\"5\""}));
    EXPECT_EQ(StageManager::latestStage(), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Stage"), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StonePlateCount"), 4) << "the count keeps the total";
    EXPECT_EQ(StageManager::currentStonePlateCount(), 4);
}

TEST_F(StageProgress, LatestStageQuestions) {
    StageManager& stages = StartStage(2);
    StageManager::SetLatestStage(2);
    EXPECT_TRUE(stages.IsLastestStage());
    // The return value says whether the stage was raised. Here latest goes from 2 to 3, so the
    // current stage 2 is no longer the latest; at 5 the call returns false and changes nothing.
    EXPECT_TRUE(stages.PlusLatestStage());
    EXPECT_FALSE(stages.IsLastestStage());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Stage")) << "raising alone saves nothing";
    StageManager::SetLatestStage(5);
    EXPECT_FALSE(stages.PlusLatestStage());
    EXPECT_EQ(StageManager::latestStage(), 5);
}

TEST_F(StageProgress, MapPaperPiecesStartUnfoundAndAreMarkedOneAtATime) {
    StageManager& stages = StartStage(3);
    // Four pieces, one byte each, 0 for unfound and 1 for found. Loading them for a stage with
    // nothing saved does not write the key.
    EXPECT_EQ(stages.mapPaperBools(), (engine::Bytes{0, 0, 0, 0}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MapPaperBools3"));
    for (int taken = 1; taken <= 4; ++taken) {
        stages.SetMapPaperBools();
        int found = 0;
        for (auto flag : stages.mapPaperBools()) {
            // The flags are 0 or 1, so their sum is the number found. It must rise by exactly one
            // per call, which shows that a found piece is not drawn again.
            found += flag;
        }
        EXPECT_EQ(found, taken);
        EXPECT_EQ(engine::PlayerPrefs::GetBytes("MapPaperBools3"), stages.mapPaperBools());
    }
    // The key is removed so that another write would show: with all four found, the call must
    // return without saving.
    engine::PlayerPrefs::DeleteKey("MapPaperBools3");
    stages.SetMapPaperBools();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MapPaperBools3")) << "all found: nothing written";
}

TEST_F(StageProgress, TheMarkedPieceIsDrawnAmongTheUnfoundOnes) {
    StageManager& stages = StartStage(2);
    // The draw covers only the unfound pieces, here indices 1 and 3. A draw of 0.0 takes the first
    // and 1.0, the top of the range, still lands on the last one and not past it.
    for (const auto& [draw, marked] : {std::pair{0.0, 1}, std::pair{1.0, 3}}) {
        // The overload with an argument replaces the flags, so the second pass does not start with
        // the piece marked by the first.
        stages.SetMapPaperBools(engine::Bytes{1, 0, 1, 0});
        const double draws[] = {draw};
        runtime.random().Script(draws);
        stages.SetMapPaperBools();
        engine::Bytes expected{1, 0, 1, 0};
        expected[static_cast<std::size_t>(marked)] = 1;
        EXPECT_EQ(stages.mapPaperBools(), expected);
        EXPECT_EQ(engine::PlayerPrefs::GetBytes("MapPaperBools2"), expected);
    }
}

TEST_F(StageProgress, SavedPiecesAreLoadedPerStageAndDamagedOnesIgnored) {
    engine::PlayerPrefs::SetBytes("MapPaperBools1", engine::Bytes{0, 1, 1, 0});
    StageManager& stages = StartStage(1);
    EXPECT_EQ(stages.mapPaperBools(), (engine::Bytes{0, 1, 1, 0}));
    // Changing the stage does not touch the flags by itself; they follow after the load, which
    // reads the key ending in the new stage number.
    StageManager::SetCurrentStage(2);
    stages.LoadMapPaperBools();
    EXPECT_EQ(stages.mapPaperBools(), (engine::Bytes{0, 0, 0, 0}));
    // Too few pieces, a flag other than 0 or 1, and too many pieces. Each record is dropped whole,
    // with one warning, and no part of it is kept.
    for (const engine::Bytes& bad :
         {engine::Bytes{1, 1, 1}, engine::Bytes{0, 2, 0, 0}, engine::Bytes{1, 1, 1, 1, 1}}) {
        engine::PlayerPrefs::SetBytes("MapPaperBools2", bad);
        engine::LogCapture log;
        stages.LoadMapPaperBools();
        EXPECT_EQ(stages.mapPaperBools(), (engine::Bytes{0, 0, 0, 0}));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
    // A value of another type under the key also leaves all pieces unfound.
    engine::PlayerPrefs::SetInt("MapPaperBools2", 15);
    stages.LoadMapPaperBools();
    EXPECT_EQ(stages.mapPaperBools(), (engine::Bytes{0, 0, 0, 0}));
}

TEST_F(StageProgress, RemoveMapDataDeletesTheCurrentStagesCellsOnly) {
    runtime.CreateObject("saver").AddComponent<dw::MapSaver>();
    StageManager& stages = StartStage(1);
    // The first number of a cell key is the stage. The two keys starting with 1 belong to the
    // current stage and go; the one starting with 2 has to stay.
    engine::PlayerPrefs::SetInt("1_0_19", 42);
    engine::PlayerPrefs::SetInt("1_39_39", 40);
    engine::PlayerPrefs::SetInt("2_0_34", 42);
    stages.RemoveMapDataInLocal();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("1_0_19"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("1_39_39"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("2_0_34"));
}

// Every kind of saved value of the game, world progress and the player's own.
void FillTheStore() {
    using engine::PlayerPrefs;
    // The eleven keys from here to InfinityFirstUnlock are the ones the wipe deletes. Tests below
    // add 11 to the survivors, so a key added to this group changes that number too.
    PlayerPrefs::SetInt("Stage", 3);
    PlayerPrefs::SetInt("StonePlateCount", 1);
    PlayerPrefs::SetInt("PyramidTryCount", 7);
    PlayerPrefs::SetInt("1_2_3", 42);
    PlayerPrefs::SetInt("5_99_98", 23);
    PlayerPrefs::SetInt("0_0_4", 42);
    PlayerPrefs::SetBytes("MapPaperBools1", engine::Bytes{1, 0, 0, 0});
    PlayerPrefs::SetBytes("MapPaperBools0", engine::Bytes{0, 0, 0, 1});
    PlayerPrefs::SetInt("InfinityScore", 340);
    PlayerPrefs::SetInt("InfinitySlot", 3);
    PlayerPrefs::SetBool("InfinityFirstUnlock", true);
    // The player's own: wallet, purchases, upgrades, relics, settings,
    // timers, consent and install identity.
    PlayerPrefs::SetInt("TotalGold", 1200);
    // Each key of this group, and of the near misses after it, must also be listed in kSurvivors.
    PlayerPrefs::SetInt("TotalDiamond", 30);
    PlayerPrefs::SetInt("TotalOpal", 4);
    PlayerPrefs::SetInt("GoldKeyCount", 2);
    PlayerPrefs::SetInt("PlayerPowerLv", 12);
    PlayerPrefs::SetInt("Relic_Level3", 2);
    PlayerPrefs::SetInt("RelicBoxCount", 1);
    PlayerPrefs::SetBool("NoAds", true);
    PlayerPrefs::SetBool("StarterPackBuy", true);
    PlayerPrefs::SetBool("IsBgmOn", false);
    PlayerPrefs::SetInt("rvWatchCount", 5);
    PlayerPrefs::SetString("jewerlyBoxNextTime", "5249110000000000000");
    PlayerPrefs::SetBool("FraudCheck", true);
    PlayerPrefs::SetBool("GDPRAgreement", true);
    PlayerPrefs::SetString("quellanUUID", "3f0c");
    // Near misses of the world's key forms.
    PlayerPrefs::SetInt("1_2", 1);
    // A letter stands where the stage number belongs, as "1_2" above has two numbers where a cell
    // key has three. Matching by prefix alone would delete these keys, and "Stage2" with them.
    PlayerPrefs::SetInt("MapPaperBoolsX", 1);
    PlayerPrefs::SetInt("Stage2", 1);
}

// Key names only, in a set, so the comparison does not depend on the order in which the store
// lists them.
std::set<std::string> Keys() {
    std::set<std::string> keys;
    for (const auto& [key, value] : engine::PlayerPrefs::Store().All()) {
        keys.insert(key);
    }
    return keys;
}

const std::set<std::string> kSurvivors = {
    "TotalGold",    "TotalDiamond",       "TotalOpal",  "GoldKeyCount",   "PlayerPowerLv",
    "Relic_Level3", "RelicBoxCount",      "NoAds",      "StarterPackBuy", "IsBgmOn",
    "rvWatchCount", "jewerlyBoxNextTime", "FraudCheck", "GDPRAgreement",  "quellanUUID",
    "1_2",          "MapPaperBoolsX",     "Stage2",
};

TEST_F(StageProgress, TheFirstRunWipeDeletesTheWorldAndNothingElse) {
    FillTheStore();
    // The wipe needs both flags at creation: the tutorial on, and isTutorialFirst still true from
    // SetUp. It clears the second flag, which is what limits it to one run.
    dw::TutorialManager::isOn = true;
    StageManager& stages = Create();
    EXPECT_EQ(Keys(), kSurvivors);
    EXPECT_FALSE(StageManager::isTutorialFirst);
    EXPECT_EQ(StageManager::latestStage(), 0);
    // The counts read before the wipe stay in memory as read.
    EXPECT_EQ(StageManager::currentStonePlateCount(), 1);
    EXPECT_EQ(stages.tryCount(), 7);
}

TEST_F(StageProgress, TheWipeHappensOncePerAppRun) {
    dw::TutorialManager::isOn = true;
    // This creation uses up the wipe on an empty store. The store is filled only afterwards, so
    // the second creation finds the flag cleared, keeps all 18 + 11 = 29 keys and loads stage 3.
    Create();
    FillTheStore();
    Create("lobby-again");
    EXPECT_EQ(Keys().size(), kSurvivors.size() + 11)
        << "a later load in the same run wipes nothing";
    EXPECT_EQ(StageManager::latestStage(), 3);
}

TEST_F(StageProgress, NoWipeOnceTheTutorialIsFinished) {
    FillTheStore();
    dw::TutorialManager::isOn = false;
    Create();
    EXPECT_EQ(Keys().size(), kSurvivors.size() + 11);
    // The flag is spent only by an actual wipe, so it is still true here.
    EXPECT_TRUE(StageManager::isTutorialFirst);
}

TEST_F(StageProgress, ANewAppRunBeforeTheTutorialEndsWipesAgain) {
    dw::TutorialManager::isOn = true;
    Create();
    FillTheStore();
    // The flag is static and starts over with a new process; setting it by hand imitates that. The
    // tutorial is still on, so the next creation wipes the refilled store.
    StageManager::isTutorialFirst = true;  // the next launch
    Create("next-launch");
    EXPECT_EQ(Keys(), kSurvivors);
}

}  // namespace
