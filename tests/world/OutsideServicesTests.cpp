/*
 * Checks the game's wrappers for the analytics, attribution and social services against local
 * versions that record what they are told. The service is added to the runtime as a system before
 * the wrapper component is created; the test then calls the wrapper or runs frames and reads the
 * service's record. Start-up differs: the analytics and attribution wrappers wait for their first
 * frame, while the social one starts as soon as it is added. With a file path, the analytics and
 * attribution services also append JSON lines, which the tests read back. The minimum log level is
 * shared by all tests, so those that lower it to Debug set it back to Info.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DeviceIdentity.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/services/Appsflyer.h"
#include "game/services/FaceBookStart.h"
#include "game/services/GAManager.h"
#include "platform/JsonLineLog.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/LocalAttributionSdk.h"
#include "platform/LocalSocialSdk.h"

namespace {

using dw::GAManager;

struct LabelCase {
    // Becomes part of the test's name, so it must be unique in the table and made only of letters,
    // digits and underscores.
    const char* name;
    // Takes the manager as an argument because the table is built before any runtime or manager
    // exists.
    std::function<void(GAManager&)> send;
    const char* category;
    const char* action;
    const char* label;
};

class AnalyticsLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(AnalyticsLabels, OneEventWithValueOne) {
    const LabelCase& c = GetParam();
    engine::Runtime runtime({});
    auto& sdk = runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>());
    GAManager& ga = runtime.CreateObject("ga").AddComponent<GAManager>();
    c.send(ga);
    // An ASSERT, since the lines below read the first event and need it to exist. It also shows
    // that one call does not send two events.
    ASSERT_EQ(sdk.events().size(), 1u);
    EXPECT_EQ(sdk.events()[0].category, c.category);
    EXPECT_EQ(sdk.events()[0].action, c.action);
    EXPECT_EQ(sdk.events()[0].label, c.label);
    EXPECT_EQ(sdk.events()[0].value, 1);
}

// The double quotes around a number are part of the label: SendMessage_Stage_PyramidTry(3, 12)
// must give _Pyramid"3"_Try"12". The texts do not always follow the method's name, as with _AmorLv
// for the Hp upgrade, and they are compared exactly, so a change of spelling in the manager fails
// here.
INSTANTIATE_TEST_SUITE_P(
    EveryMessage, AnalyticsLabels,
    testing::Values(
        LabelCase{"TutorialStart", [](GAManager& g) { g.SendMessage_Tutorial_Start(); }, "Game",
                  "_Tutorial", "_Start"},
        LabelCase{"TutorialIng", [](GAManager& g) { g.SendMessage_Tutorial_Ing(2); }, "Game",
                  "_Tutorial", "_Check\"2\""},
        LabelCase{"TutorialEnd", [](GAManager& g) { g.SendMessage_Tutorial_End(); }, "Game",
                  "_Tutorial", "_End"},
        LabelCase{"PyramidClear", [](GAManager& g) { g.SendMessage_Stage_PyramidClear(4); }, "Game",
                  "_Stage", "_PyramidClear\"4\""},
        LabelCase{"PyramidTry", [](GAManager& g) { g.SendMessage_Stage_PyramidTry(3, 12); }, "Game",
                  "_Stage", "_Pyramid\"3\"_Try\"12\""},
        LabelCase{"Shovel", [](GAManager& g) { g.SendMessage_Shovel_Upgrade(10); }, "Game",
                  "_Character", "_ShovelLv\"10\""},
        LabelCase{"Weapon", [](GAManager& g) { g.SendMessage_Weapon_Upgrade(1); }, "Game",
                  "_Character", "_WeaponLv\"1\""},
        LabelCase{"Hp", [](GAManager& g) { g.SendMessage_Hp_Upgrade(100); }, "Game", "_Character",
                  "_AmorLv\"100\""},
        LabelCase{"AttackPet", [](GAManager& g) { g.SendMessage_AttackPet_Upgrade(0); }, "Game",
                  "_Character", "_AttackPetLv\"0\""},
        LabelCase{"RedPotion", [](GAManager& g) { g.SendMessage_RedPotion_Upgrade(55); }, "Game",
                  "_Character", "_RedPotionLv\"55\""},
        LabelCase{"BluePotion", [](GAManager& g) { g.SendMessage_BluePotion_Upgrade(7); }, "Game",
                  "_Character", "_BluePotionLv\"7\""},
        LabelCase{"Gacha", [](GAManager& g) { g.SendMessage_Relic_Gacha(3); }, "Game", "_Relic",
                  "_Gacha\"3\""},
        LabelCase{"ResultRv", [](GAManager& g) { g.SendMessage_ResultRv(2); }, "_ADS", "_RV",
                  "_Result*\"2\""},
        LabelCase{"GemBoxRv", [](GAManager& g) { g.SendMessage_GemBoxRv(); }, "_ADS", "_RV",
                  "_GemBox"},
        LabelCase{"DiamondRv", [](GAManager& g) { g.SendMessage_DiamondRv(); }, "_ADS", "_RV",
                  "_Diamond"},
        LabelCase{"GoldKeyRv", [](GAManager& g) { g.SendMessage_GoldKeyRv(); }, "_ADS", "_RV",
                  "_GoldKey"}),
    [](const testing::TestParamInfo<LabelCase>& caseInfo) { return caseInfo.param.name; });

TEST(GAManager, TheNewestManagerIsInUseAndStartsTheSessionAtItsFirstFrame) {
    engine::Runtime runtime({});
    auto& sdk = runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>());
    GAManager& first = runtime.CreateObject("ga").AddComponent<GAManager>();
    EXPECT_EQ(GAManager::Instance(), &first);
    GAManager& second = runtime.CreateObject("ga2").AddComponent<GAManager>();
    // The newer manager takes over as soon as it is added, without a frame. The attribution
    // wrapper does the opposite and keeps its first instance.
    EXPECT_EQ(GAManager::Instance(), &second);
    // Adding a manager starts no session. Each does so in its first frame, so two managers make 2
    // after one frame.
    EXPECT_EQ(sdk.sessionsStarted(), 0);
    runtime.RunFrames(1);
    EXPECT_EQ(sdk.sessionsStarted(), 2) << "none is destroyed; each starts its service";
}

TEST(GAManager, WithoutAServiceEventsAreDroppedAndLogged) {
    engine::Runtime runtime({});
    GAManager& ga = runtime.CreateObject("ga").AddComponent<GAManager>();
    // Begins after the manager has been created, so the count covers only the event that finds no
    // service.
    engine::LogCapture log;
    ga.SendMessage_Tutorial_Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

// Gives each test an empty directory and the path of an event log inside it, and removes both
// afterwards.
class EventLogFile : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture running at the same
        // time do not write to one file.
        dir = std::filesystem::path(testing::TempDir()) /
              ("dw_sdk_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An interrupted run may have left its directory behind. Events are appended, so old lines
        // would spoil the counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / platform::JsonLineLog::kEventLogFileName;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Reads the whole file anew on each call. If the file cannot be opened the first getline fails
    // and the result is empty.
    std::vector<std::string> Lines() const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    std::filesystem::path dir;
    std::filesystem::path file;
};

TEST_F(EventLogFile, QuotesInLabelsAndNamesAreStoredExactly) {
    engine::Runtime runtime({});
    runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>(file));
    // Both services write to the same file, so it must hold one line from each, in the order of
    // the calls.
    runtime.AddSystem(std::make_unique<platform::LocalAttributionSdk>(file));
    GAManager& ga = runtime.CreateObject("ga").AddComponent<GAManager>();
    auto& appsflyer = runtime.CreateObject("appsflyer").AddComponent<dw::Appsflyer>();
    ga.SendMessage_Stage_PyramidTry(3, 12);
    appsflyer.SendMessage_AppsFlyer("Stage", "Clear\"2\"");
    // No frame has run, so neither wrapper has started its service and no start-up calls are mixed
    // in with the two events.
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    const auto event = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(event["sdk"], "analytics");
    EXPECT_EQ(event["category"], "Game");
    EXPECT_EQ(event["action"], "_Stage");
    EXPECT_EQ(event["label"], "_Pyramid\"3\"_Try\"12\"");
    EXPECT_EQ(event["value"], 1);
    // Parsing removes the escapes, so the raw line is searched as well: each quote inside the
    // label must be stored with a backslash before it. The raw string literal shows the text just
    // as it stands in the file.
    EXPECT_NE(lines[0].find(R"("label":"_Pyramid\"3\"_Try\"12\"")"), std::string::npos) << lines[0];
    const auto named = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(named["name"], "Dunewarden_Stage_Clear\"2\"");
    EXPECT_TRUE(named["values"].is_object()) << "the table is empty, never missing";
    EXPECT_TRUE(named["values"].empty());
}

TEST_F(EventLogFile, EachEventIsAppendedAsItHappens) {
    engine::Runtime runtime({});
    auto& sdk = runtime.AddSystem(std::make_unique<platform::LocalAnalyticsSdk>(file));
    GAManager& ga = runtime.CreateObject("ga").AddComponent<GAManager>();
    ga.SendMessage_GoldKeyRv();
    // The service is still alive here, so the line must have reached the file by the time the call
    // returns, not when the log is closed.
    EXPECT_EQ(Lines().size(), 1u);
    ga.SendMessage_DiamondRv();
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(sdk.log().entries().size(), 2u);
}

TEST_F(EventLogFile, MemoryKeepsTheLatestEventsWhileTheFileKeepsEvery) {
    platform::LocalAnalyticsSdk sdk(file);
    // Taken from the log itself, so the test goes on working if the capacity is changed.
    const std::size_t kept = sdk.log().entries().capacity();
    const std::size_t sent = kept + 10;
    for (std::size_t i = 0; i < sent; ++i) {
        sdk.LogEvent("c", "a", "l", static_cast<std::int64_t>(i));
    }
    EXPECT_EQ(Lines().size(), sent) << "the file holds every event";
    ASSERT_EQ(sdk.log().entries().size(), kept);
    ASSERT_EQ(sdk.events().size(), kept);
    // The values run from 0 to kept + 9. Only the last kept events stay in memory, so 0 to 9 are
    // gone and 10 is the oldest left.
    EXPECT_EQ(sdk.events().front().value, 10) << "the oldest went first";
    EXPECT_EQ(sdk.events().back().value, static_cast<std::int64_t>(sent - 1));
    EXPECT_EQ(sdk.log().entries().back()["value"], sent - 1);
}

// The parts are joined with underscores and otherwise passed on unchanged: the space in "Stater
// Pack" stays, and so does the underscore in "Watch_RV".
TEST(Appsflyer, EventNamesJoinTheTwoPartsAfterTheGamesName) {
    EXPECT_EQ(dw::Appsflyer::EventName("ADS", "Watch_RV"), "Dunewarden_ADS_Watch_RV");
    EXPECT_EQ(dw::Appsflyer::EventName("Buy", "Stater Pack"), "Dunewarden_Buy_Stater Pack");
    EXPECT_EQ(dw::Appsflyer::EventName("Fraud", "StageStart"), "Dunewarden_Fraud_StageStart");
}

TEST(Appsflyer, StartsTheServiceInOrderAtItsFirstFrame) {
    engine::Runtime runtime({});
    auto& sdk = runtime.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
    auto& device = engine::DeviceIdentity::Of(runtime);
    // Both values must be set before the frame below, because start-up passes them on to the
    // service in that frame.
    device.uniqueIdentifier = "device-42";
    device.currencyCode = "KRW";
    auto& appsflyer = runtime.CreateObject("appsflyer").AddComponent<dw::Appsflyer>();
    runtime.RunFrames(1);
    std::vector<std::string> calls;
    for (const auto& entry : sdk.log().entries()) {
        calls.push_back(entry["call"]);
    }
    // Comparing the whole list fixes the order and also fails on an extra or missing call. It
    // makes the indexes used below meaningful too: entry 3 is the currency, entry 4 the user id.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "setAppId", "getConversionData",
                                               "setCurrencyCode", "setCustomerUserId"}));
    const auto& e = sdk.log().entries();
    EXPECT_EQ(e[0]["devKey"], appsflyer.devKey);
    EXPECT_EQ(appsflyer.devKey.size(), 22u);
    EXPECT_EQ(e[0]["callbackObject"], appsflyer.callbackObjectName);
    EXPECT_EQ(e[1]["appId"], "com.quellan.dunewarden");
    EXPECT_EQ(e[2]["callbackObject"], "Startup");
    EXPECT_EQ(e[3]["currencyCode"], "KRW");
    EXPECT_EQ(e[4]["customerUserId"], "device-42");
    EXPECT_TRUE(device.runInBackground);
}

TEST(Appsflyer, TheFirstWrapperStaysAndACopyDestroysItself) {
    engine::Runtime runtime({});
    auto& first = runtime.CreateObject("appsflyer").AddComponent<dw::Appsflyer>();
    engine::GameObject& copy = runtime.CreateObject("appsflyer2");
    copy.AddComponent<dw::Appsflyer>();
    // The copy is destroyed during the frame, so only this Ref, and not the plain reference, may
    // be used after it.
    engine::Ref<engine::GameObject> copyRef = copy.ref();
    runtime.RunFrames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(dw::Appsflyer::instance.Get(), &first);
}

TEST(Appsflyer, ConversionCallbacksOnlyWriteADebugLine) {
    engine::Runtime runtime({});
    auto& appsflyer = runtime.CreateObject("appsflyer").AddComponent<dw::Appsflyer>();
    // Debug lines fall below the usual Info minimum and would not be seen. The level is set back
    // before the checks, as it would otherwise carry over into later tests.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    appsflyer.didReceiveConversionData("{\"af_status\":\"Organic\"}");
    appsflyer.didReceiveConversionDataWithError("timeout");
    appsflyer.onAppOpenAttribution("deep");
    appsflyer.onAppOpenAttributionFailure("none");
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    // Four callbacks were called, and each must write one line.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug), 4);
    EXPECT_TRUE(log.Contains("Organic"));
}

TEST(Appsflyer, TheServicesConversionAnswerReachesItsCallbacks) {
    // Each pass builds its own runtime, service and wrapper, so the failing case starts with
    // nothing left from the good one.
    for (const bool fails : {false, true}) {
        engine::Runtime runtime({});
        auto& sdk = runtime.AddSystem(std::make_unique<platform::LocalAttributionSdk>());
        if (fails) {
            sdk.conversionError = "network unavailable";
        }
        runtime.CreateObject("appsflyer").AddComponent<dw::Appsflyer>();
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
        engine::LogCapture log;
        // The wrapper asks for the conversion data in the first frame. The further frames leave
        // room for an answer that comes later than the request.
        runtime.RunFrames(3);
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        if (fails) {
            EXPECT_TRUE(log.Contains("conversion data error: network unavailable"));
        } else {
            EXPECT_TRUE(
                log.Contains(std::string("conversion data: ") +
                             std::string(platform::LocalAttributionSdk::kOrganicConversion)));
        }
        // After a failed answer the error is cleared, so it applies to one request and not to
        // those that follow.
        EXPECT_FALSE(sdk.conversionError.has_value());
    }
}

TEST(FaceBookStart, InitialisesAndReportsTheActivation) {
    engine::Runtime runtime({});
    auto& sdk = runtime.AddSystem(std::make_unique<platform::LocalSocialSdk>());
    runtime.CreateObject("facebook").AddComponent<dw::FaceBookStart>();
    // No frame has run: the wrapper initialises the service and reports the activation while it is
    // being added.
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.activations(), 1);
    // A second start-up (a copy in a later scene) finds it initialised and
    // only reports the activation.
    runtime.CreateObject("facebook2").AddComponent<dw::FaceBookStart>();
    EXPECT_EQ(sdk.activations(), 2);
    EXPECT_EQ(sdk.log().entries().size(), 3u) << "one init, two activations";
}

TEST(FaceBookStart, AFailedStartOnlyWritesADebugLine) {
    engine::Runtime runtime({});
    auto& sdk = runtime.AddSystem(std::make_unique<platform::LocalSocialSdk>());
    // Must be set before the wrapper is added, because that is when the initialisation takes
    // place.
    sdk.failInit = true;
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    runtime.CreateObject("facebook").AddComponent<dw::FaceBookStart>();
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    // The activation is reported only after a successful initialisation, so a failed one leaves
    // the count at 0.
    EXPECT_EQ(sdk.activations(), 0);
    EXPECT_TRUE(log.Contains("Failed to Initialize"));
}

TEST(FaceBookStart, TimeStandsStillWhileTheServiceHidesTheGame) {
    engine::Runtime runtime({});
    auto& sdk = runtime.AddSystem(std::make_unique<platform::LocalSocialSdk>());
    runtime.CreateObject("facebook").AddComponent<dw::FaceBookStart>();
    // A value other than 1 is needed to tell the two possible outcomes apart: restoring the
    // earlier scale would give 0.5, while a plain reset gives 1.
    engine::Time::SetTimeScale(0.5f);
    // The argument tells whether the game is shown: false hides it and stops time, true brings it
    // back.
    sdk.SimulateHide(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    sdk.SimulateHide(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "back to 1 whatever it was before";
}

}  // namespace
