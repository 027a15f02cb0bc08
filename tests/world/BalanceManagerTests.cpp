/*
 * Checks the balance numbers at three stages: as a fresh BalanceManager holds them, as
 * BalanceValues::Apply fills them in, and as StageValue reads them for one stage. The manager is
 * reached through a static instance, so two tests cover which object holds that place when a
 * second one appears or the scene changes. The tests with a manager build their own runtime and
 * create it by AddComponent, and run frames where destruction or a scene change must take effect.
 * One further test covers the frame rate settings made by GameConfig.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "content/BalanceValues.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameConfig.h"

namespace {

using dw::BalanceManager;

// The pointer to member lets one loop check many fields of a single manager, and field is only the
// text that names the culprit when a value differs. Only float members fit in here.
struct Default {
    const char* field;
    float BalanceManager::*member;
    float value;
};

// No values are applied, so a changed initializer in the class shows up here even if the applied
// values would hide it.
TEST(BalanceManager, CodeDefaultsWithoutSceneValues) {
    engine::Runtime runtime({});
    BalanceManager& b = runtime.CreateObject("balance").AddComponent<BalanceManager>();
    const Default floats[] = {
        {"powerWeight", &BalanceManager::powerWeight, 1.5f},
        {"powerRisingValue", &BalanceManager::powerRisingValue, 1.0f},
        {"strengthWeight", &BalanceManager::strengthWeight, 1.5f},
        {"strengthRisingValue", &BalanceManager::strengthRisingValue, 1.0f},
        {"hpWeight", &BalanceManager::hpWeight, 1.5f},
        {"hpRisingValue", &BalanceManager::hpRisingValue, 10},
        {"defaultHp", &BalanceManager::defaultHp, 100},
        {"redPotionWeight", &BalanceManager::redPotionWeight, 1.5f},
        {"redPotionRisingValue", &BalanceManager::redPotionRisingValue, 5},
        {"defaultredPotionHp", &BalanceManager::defaultredPotionHp, 5},
        {"defaultMathlessTime", &BalanceManager::defaultMathlessTime, 3},
        {"mathlessRisingValue", &BalanceManager::mathlessRisingValue, 0.5f},
        {"attackPetWeight", &BalanceManager::attackPetWeight, 1.1f},
        {"attackPetRisingValue", &BalanceManager::attackPetRisingValue, 2},
        {"defaultAttackPetDamage", &BalanceManager::defaultAttackPetDamage, 1},
        {"deaultActionHpPenalty", &BalanceManager::deaultActionHpPenalty, 3},
        {"actionHpPenaltyWeights", &BalanceManager::actionHpPenaltyWeights, 1.6f},
        {"DefaultRelic1Value", &BalanceManager::DefaultRelic1Value, 2},
        {"DefaultRelic2Value", &BalanceManager::DefaultRelic2Value, 2},
        {"DefaultRelic3Value", &BalanceManager::DefaultRelic3Value, 5},
        {"DefaultRelic4Value", &BalanceManager::DefaultRelic4Value, 5},
        {"DefaultRelic5Value", &BalanceManager::DefaultRelic5Value, 2},
        {"DefaultRelic6Value", &BalanceManager::DefaultRelic6Value, 3},
        {"DefaultRelic8Value", &BalanceManager::DefaultRelic8Value, 1},
        {"maxStageSoilReMakingRatio", &BalanceManager::maxStageSoilReMakingRatio, 5},
        {"currentStageSoilReMakingRatio", &BalanceManager::currentStageSoilReMakingRatio, 10},
        {"oreReMakingRatio", &BalanceManager::oreReMakingRatio, 10},
        {"moveValue", &BalanceManager::moveValue, 1.68f},
        {"moveDuration", &BalanceManager::moveDuration, 0.2f},
    };
    for (const Default& d : floats) {
        EXPECT_FLOAT_EQ(b.*(d.member), d.value) << d.field;
    }
    EXPECT_EQ(b.defaultGoldGettingValue, 10);
    EXPECT_EQ(b.defaultBigGoldGettingValue, 50);
    EXPECT_EQ(b.maxDiamondGettingValue, 3);
    EXPECT_EQ(b.maxJewerlyGettingValue, 5);
    EXPECT_EQ(b.fullMaxCount, 5);
    EXPECT_EQ(b.minOreGetCount, 5);
    EXPECT_EQ(b.maxOreGetCount, 10);
    // Arrays the code creates with their lengths, all zero; the per-stage
    // arrays are left to the scene.
    EXPECT_EQ(b.soilSpawnRatios, std::vector<float>(8, 0.0f));
    // Comparing whole vectors checks length and content together: a missing element fails just as
    // a non-zero one does.
    EXPECT_EQ(b.InfSoilSpawnRatios, std::vector<float>(2, 0.0f));
    EXPECT_EQ(b.boxSpawnRatio, std::vector<float>(3, 0.0f));
    EXPECT_EQ(b.goldBoxSpawnRatio, std::vector<float>(4, 0.0f));
    EXPECT_EQ(b.moreRewardRatios, std::vector<float>(3, 0.0f));
    // These have no entries at all until values are applied, unlike the zero-filled arrays above,
    // so even stage 0 lies outside them.
    EXPECT_TRUE(b.unitHpWeights.empty());
    EXPECT_TRUE(b.infinityPatternSpawnRatios.empty());
}

// The two managers get different moveDuration values, 0.25 and 0.5, so that the last check tells
// which object answers through the static instance.
TEST(BalanceManager, ASecondManagerDestroysItselfAndTheFirstValuesHold) {
    engine::Runtime runtime({});
    BalanceManager& first = runtime.CreateObject("balance").AddComponent<BalanceManager>();
    first.moveDuration = 0.25f;
    engine::GameObject& second = runtime.CreateObject("balance2");
    BalanceManager& copy = second.AddComponent<BalanceManager>();
    copy.moveDuration = 0.5f;
    // Taken while the object still exists. After the frame below the plain references second and
    // copy must not be used, whereas this one can be tested and turns false once the object is
    // gone.
    engine::Ref<engine::GameObject> secondRef = second.ref();
    runtime.RunFrames(1);
    EXPECT_FALSE(secondRef);
    ASSERT_EQ(BalanceManager::instance.Get(), &first);
    EXPECT_FLOAT_EQ(BalanceManager::instance->moveDuration, 0.25f);
}

TEST(BalanceManager, TheRegisteredManagerOutlivesSceneLoads) {
    engine::SceneRegistry scenes;
    scenes.Add(0, "Boot", [](engine::Runtime& rt) {
        rt.CreateObject("balance").AddComponent<BalanceManager>();
    });
    // Deliberately builds no manager. If the first one went with its scene, nothing here could
    // take its place, so an unchanged pointer means that it survived.
    scenes.Add(1, "Lobby", [](engine::Runtime&) {});
    // The registry is moved into the runtime, so both scenes have to be added before this.
    engine::Runtime runtime({.scenes = std::move(scenes)});
    runtime.LoadScene(0);
    runtime.RunFrames(1);
    BalanceManager* registered = BalanceManager::instance.Get();
    ASSERT_NE(registered, nullptr);
    runtime.LoadScene(1);
    runtime.RunFrames(2);
    EXPECT_EQ(BalanceManager::instance.Get(), registered);
}

TEST(BalanceValues, EveryArrayHasTheLengthItsReadersExpect) {
    engine::Runtime runtime({});
    BalanceManager& b = runtime.CreateObject("balance").AddComponent<BalanceManager>();
    dw::BalanceValues::Apply(b);
    EXPECT_EQ(b.soilSpawnRatios.size(), 8u);
    EXPECT_EQ(b.InfSoilSpawnRatios.size(), 2u);
    EXPECT_EQ(b.boxSpawnRatio.size(), 3u);
    EXPECT_EQ(b.goldBoxSpawnRatio.size(), 4u);
    EXPECT_EQ(b.moreRewardRatios.size(), 3u);
    // Empty in a fresh manager, so its length of 3 comes from Apply alone.
    EXPECT_EQ(b.infinityPatternSpawnRatios.size(), 3u);
    for (const auto* perStage :
         {&b.unitHpWeights, &b.soilDefaultHps, &b.normalUnitDefaultHps, &b.middleBossDefaultHps,
          &b.bossDefaultHps, &b.unitPowerWeights, &b.normalUnitDefaultPowers,
          &b.middleBossDefaultPowers, &b.bossDefaultPowers, &b.obstalcePowerWeights,
          &b.trapDefaultPowers, &b.fireShooterDefaultPowers, &b.arrowShooterDefaultPowers}) {
        // Asserted rather than expected, because the loop at the end indexes some of these tables
        // up to 5 and would read past a shorter one.
        ASSERT_EQ(perStage->size(), 6u);
        for (float v : *perStage) {
            EXPECT_GT(v, 0);
        }
    }
    // Chances are shares of 100.
    for (const auto* chances :
         {&b.soilSpawnRatios, &b.InfSoilSpawnRatios, &b.boxSpawnRatio, &b.goldBoxSpawnRatio,
          &b.moreRewardRatios, &b.infinityPatternSpawnRatios}) {
        // The float comparison allows for the small rounding error that adding up the shares can
        // leave.
        EXPECT_FLOAT_EQ(std::accumulate(chances->begin(), chances->end(), 0.0f), 100);
    }
    EXPECT_GT(b.defaultPower, 0);
    EXPECT_GT(b.defaultStrength, 0);
    // The same number as the code default, so applying the values must not move it.
    EXPECT_FLOAT_EQ(b.moveValue, 1.68f) << "the step must stay one cell";
    // Later stages are harder at their first band than earlier ones.
    for (std::size_t s = 1; s < 6; ++s) {
        EXPECT_GT(b.normalUnitDefaultHps[s], b.normalUnitDefaultHps[s - 1]);
        EXPECT_GT(b.bossDefaultHps[s], b.middleBossDefaultHps[s]);
        EXPECT_GT(b.middleBossDefaultHps[s], b.normalUnitDefaultHps[s]);
    }
}

// Both settings are first given other values, 30 and 1, so the test can pass only if the component
// writes them itself.
TEST(GameConfig, SixtyFramesASecondWithoutVerticalSync) {
    engine::Runtime runtime({});
    engine::Screen::SetTargetFrameRate(30);
    engine::Screen::SetVSyncCount(1);
    runtime.CreateObject("config").AddComponent<dw::GameConfig>();
    runtime.RunFrames(1);
    EXPECT_EQ(engine::Screen::targetFrameRate(), 60);
    EXPECT_EQ(engine::Graphics::Current().vSyncCount, 0);
}

}  // namespace

// The one per-stage look-up: an entry inside the table is read as it is;
// a stage outside it gives nothing and one error naming the table and who
// asked, on the caller's channel.
TEST(BalanceStageValue, ReadsInsideTheTableAndLogsEveryMissOnce) {
    // Three entries make 0 to 2 the valid stages. The misses below are the first index past the
    // end, a negative one and one far outside.
    const std::vector<float> table{4, 5, 6};
    struct Case {
        int stage;
        std::optional<float> expected;
    };
    for (const Case c : {Case{0, 4.0f}, Case{2, 6.0f}, Case{3, std::nullopt},
                         Case{-1, std::nullopt}, Case{1000, std::nullopt}}) {
        // A new capture for each case, so that the count of lines belongs to this one look-up.
        engine::LogCapture log;
        EXPECT_EQ(dw::BalanceManager::StageValue(table, c.stage, "soilDefaultHps", "map", "Mummy"),
                  c.expected)
            << "stage " << c.stage;
        // Asks whether a value is expected at all, not whether it is non-zero.
        if (c.expected) {
            EXPECT_TRUE(log.lines().empty());
        } else {
            // Must stop the test on failure, since the checks below read the first line. For stage
            // 3 that line is "soilDefaultHps has no entry for stage 3 (Mummy)".
            ASSERT_EQ(log.lines().size(), 1u) << "stage " << c.stage;
            EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
            EXPECT_EQ(log.lines()[0].channel, "map");
            EXPECT_EQ(log.lines()[0].message, "soilDefaultHps has no entry for stage " +
                                                  std::to_string(c.stage) + " (Mummy)");
        }
    }
}
