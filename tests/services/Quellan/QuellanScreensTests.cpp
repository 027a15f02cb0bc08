/*
 * Fixed inputs and expected values pin down how the promotion screens parse text, filter
 * addresses, place slides and dots, and keep their data. The first tests call static functions
 * that need no engine. Those built on ScreensStore get their own runtime and start with
 * PromotionData cleared, because that data is static and would otherwise carry over from one test
 * to the next. Components are driven by hand: a test adds one to an object, calls its handler or
 * step, and reads the state left behind. The advertising id test swaps in a plugin whose answers
 * the test releases itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AdvertisingIdPlugin.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/services/AdManager.h"
#include "game/services/Quellan/Badge/BadgePoolCacher.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Http/TextLoader.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/UUIDLoader.h"
#include "game/services/Quellan/Util.h"
#include "game/services/Quellan/View/AdvertisingIdCheck.h"
#include "game/services/Quellan/View/CenterOnChild.h"
#include "game/services/Quellan/View/ContentWidth.h"
#include "game/services/Quellan/View/ForceUpdate.h"
#include "game/services/Quellan/View/NavigationView.h"
#include "game/services/Quellan/View/OverlayCenterXAlphaMax.h"
#include "game/services/Quellan/View/PrivacyPopup.h"
#include "game/services/Quellan/View/ScrollSnapper.h"
#include "game/services/Quellan/View/SlideView.h"

namespace {

using namespace dw::Quellan;
using View::PrivacyPopup;

TEST(PrivacyTextUnescape, EveryEscapeIsUndoneOrKeptAsWritten) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {R"(line\nnext\ttab)", "line\nnext\ttab"},
        {R"(\u00e9t\u00E9)", "\xc3\xa9t\xc3\xa9"},
        {R"(\ud83d\ude00)", "\xf0\x9f\x98\x80"},  // a pair of halves is one character
        {R"(\x41\.\\\[)", "A.\\["},
        // Unknown or cut escapes stay as they are, never an error.
        {R"(\q\9)", R"(\q\9)"},
        {R"(cut \u12)", R"(cut \u12)"},
        {R"(\x4)", R"(\x4)"},
        {R"(end\)", R"(end\)"},
        {R"(\ud83d alone)", R"(\ud83d alone)"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrivacyPopup::Unescape(c.in), c.out) << c.in;
    }
}

// The scheme is matched without regard to case, and https needs something after its slashes. A
// space, a line break or a leading dash makes the whole address unusable, even when the rest would
// pass.
TEST(OpenableAddress, OnlyHttpsAndStoreAddressesReachTheHost) {
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://store.example/42", true},
        {"HTTPS://store.example/42", true},
        {"market://details?id=com.example", true},
        {"http://store.example/42", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a.example/ --help", false},
        {"https://a.example/\n", false},
        {"-https://a.example/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::IsOpenableAddress(c.address), c.openable) << c.address;
    }
}

TEST(PromotionGeometry, SlidesDotsAndSnapsSitWhereTheLayoutPutsThem) {
    // Slide numbers count from 1 and slides stand 1200 units apart, centred on 0. A single slide
    // therefore sits at 0, and its content is 1200 + 50 = 1250 wide.
    EXPECT_EQ(View::SlideView::PositionX(1, 1), 0);
    EXPECT_EQ(View::ContentWidth::Width(1), 1250);
    ASSERT_EQ(View::ScrollSnapper::SnapPositions(1).size(), 1u);
    EXPECT_EQ(View::ScrollSnapper::SnapPositions(1)[0].x, 625);

    // The first slide lies furthest right: with three slides the positions run from 1200 down to
    // -1200.
    const std::vector<int> slides{View::SlideView::PositionX(3, 1),
                                  View::SlideView::PositionX(3, 2),
                                  View::SlideView::PositionX(3, 3)};
    EXPECT_EQ(slides, (std::vector<int>{1200, 0, -1200}));
    EXPECT_EQ(View::ContentWidth::Width(3), 3650);
    std::vector<float> snaps;
    for (const auto& p : View::ScrollSnapper::SnapPositions(3)) {
        snaps.push_back(p.x);
    }
    // The first snap is half the content width, 3650 / 2 = 1825. The others follow in steps of
    // 1216, which is 3650 / 3 with the fraction dropped: 1825 - 1216 = 609, then 609 - 1216 =
    // -607.
    EXPECT_EQ(snaps, (std::vector<float>{1825, 609, -607}));
    EXPECT_TRUE(View::ScrollSnapper::SnapPositions(0).empty());

    // Even counts truncate toward zero: two dots at 41 and -41.
    EXPECT_EQ(View::NavigationView::PositionX(2, 1), 41);
    EXPECT_EQ(View::NavigationView::PositionX(2, 2), -41);
    // The first picture's dot (index N) shows first, the others 0.1 s apart.
    EXPECT_FLOAT_EQ(View::NavigationView::ShowDelay(3, 3), 0.7f);
    // Lower indexes wait longer: dot 1 of 3 comes two steps after dot 3, so 0.7 + 2 * 0.1 = 0.9 s.
    EXPECT_FLOAT_EQ(View::NavigationView::ShowDelay(3, 1), 0.9f);
}

TEST(PromotionGeometry, TheCentreSearchPicksTheNearestSlideFirstWinningTies) {
    const std::vector<float> xs{1200, 0, -1200};
    // The first argument is the content's offset, which runs opposite to the slides: an offset of
    // -1200 brings the slide at 1200 to the centre. Results count from 1, so 0 is free to mean
    // that there are no slides.
    EXPECT_EQ(View::CenterOnChild::NearestIndex(0, 0, xs), 2);
    EXPECT_EQ(View::CenterOnChild::NearestIndex(-1200, 0, xs), 1);
    EXPECT_EQ(View::CenterOnChild::NearestIndex(1200, 0, xs), 3);
    // Halfway between two slides the first wins.
    EXPECT_EQ(View::CenterOnChild::NearestIndex(-600, 0, xs), 1);
    // A drag leans the search 540 units its way.
    EXPECT_EQ(View::CenterOnChild::NearestIndex(100, 1, xs), 3);
    EXPECT_EQ(View::CenterOnChild::NearestIndex(0, 0, {}), 0);
}

TEST(PromotionGeometry, TheOverlayFadesLinearlyBetweenItsDistances) {
    using O = View::OverlayCenterXAlphaMax;
    // Alpha is 1 up to the near distance and 0 from the far one on, both ends included. Between
    // them it falls in a straight line: at 450 it is (600 - 450) / (600 - 300) = 0.5.
    EXPECT_EQ(O::AlphaAt(0, 300, 600), 1);
    EXPECT_EQ(O::AlphaAt(300, 300, 600), 1);
    EXPECT_FLOAT_EQ(O::AlphaAt(450, 300, 600), 0.5f);
    EXPECT_EQ(O::AlphaAt(600, 300, 600), 0);
    EXPECT_EQ(O::AlphaAt(5000, 300, 600), 0);
}

// PromotionData is cleared before and after each test, so a test neither sees rules left by an
// earlier one nor leaves its own behind. The runtime is a member, and gtest builds a new fixture
// object for each test, so objects and systems are not shared.
class ScreensStore : public ::testing::Test {
protected:
    void SetUp() override { PromotionData::Clear(); }
    void TearDown() override { PromotionData::Clear(); }
    engine::Runtime runtime{{}};
};

TEST_F(ScreensStore, TheBadgeListKeepsItsLengthAndItsLastEntry) {
    const std::vector<Badge::BadgeData> pool{{1, "https://a/1.png", "https://s/1"},
                                             {2, "https://a/2.png", "https://s/2"},
                                             {3, "https://a/3.png", "https://s/3"}};
    // Three different entries go in and three come out, each carrying the values of the last one
    // saved. The loop below holds load to exactly that result.
    Badge::BadgePoolCacher::save(pool);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Badge::BadgePoolCacher::PREF_POOL_LENGTH), 3);
    const auto loaded = Badge::BadgePoolCacher::load();
    ASSERT_EQ(loaded.size(), 3u);
    for (const auto& entry : loaded) {
        EXPECT_EQ(entry.gameId, 3);
        EXPECT_EQ(entry.iconUrl, "https://a/3.png");
        EXPECT_EQ(entry.storeUrl, "https://s/3");
    }
    // A damaged length reads as no list rather than a huge one.
    engine::PlayerPrefs::SetInt(Badge::BadgePoolCacher::PREF_POOL_LENGTH, -5);
    EXPECT_TRUE(Badge::BadgePoolCacher::load().empty());
    // A length that is too large is cut down to kMaxLength rather than refused, so this load gives
    // that many entries and not an empty list.
    engine::PlayerPrefs::SetInt(Badge::BadgePoolCacher::PREF_POOL_LENGTH, 1 << 30);
    EXPECT_EQ(Badge::BadgePoolCacher::load().size(),
              static_cast<std::size_t>(Badge::BadgePoolCacher::kMaxLength));
}

TEST_F(ScreensStore, TheNoAdsFlagIsReadFromTheStoreAtItsFirstRead) {
    // The value is written straight to the store, not through AdManager, and it must be there
    // before the call below asks for it.
    engine::PlayerPrefs::SetBool(dw::AdManager::kNoAdsKey, true);
    EXPECT_TRUE(dw::AdManager::IsNoAds());
}

TEST_F(ScreensStore, EachDataLoadedEventRunsWhatWasQueuedForItOnce) {
    auto& root = runtime.CreateObject("CrossPromotion");
    auto& controller = root.AddComponent<CrossPromotion>();
    // One frame lets the new component's start hooks run before the load events are sent by hand.
    runtime.Tick(1.0 / 60.0);
    std::vector<std::string> runs;
    controller.onLoadData.emplace_back([&](bool b) { runs.push_back(b ? "first:1" : "first:0"); });
    controller.onPromotionDataLoad(false);  // the first pass of the start sequence
    controller.onLoadData.emplace_back(
        [&](bool b) { runs.push_back(b ? "second:1" : "second:0"); });
    controller.onPromotionDataLoad(false);  // a second pass after a reopened popup
    // The first callback does not run again on the second event, and the queue ends up empty. A
    // callback must therefore be queued anew for each load it wants to hear about.
    EXPECT_EQ(runs, (std::vector<std::string>{"first:0", "second:0"}));
    EXPECT_TRUE(controller.onLoadData.empty());
}

TEST_F(ScreensStore, TheForceUpdateNoticeFollowsTheRuleOfTheLoadedData) {
    auto& object = runtime.CreateObject("ForceUpdate");
    auto& update = object.AddComponent<View::ForceUpdate>();
    update.CheckForceUpdate(true);  // no rule: no update
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(update.isForceUpdate);
    // The rule is absent after the fixture's clear, so an object has to be put in place before a
    // field can be set on it.
    PromotionData::forceUpdate = engine::JsonValue::Object();
    PromotionData::forceUpdate->Set("isUpdate", engine::JsonValue::Boolean(true));
    update.CheckForceUpdate(true);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(update.isForceUpdate);
    update.CheckForceUpdate(false);  // a failed load hides it whatever the rule
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(View::ForceUpdate::MarketUrl("com.example.dig"),
              "market://details?id=com.example.dig");
}

// A lookup that answers only when the test says so.
class HeldPlugin final : public engine::AdvertisingIdPlugin {
public:
    bool isClassLoaded() const override { return loaded; }
    bool loadClass(std::string&) override {
        loaded = true;
        return true;
    }
    // The callback is kept instead of called, so a lookup stays open until the test calls pending
    // itself. A new lookup replaces the callback held before.
    void initialize(OnAnswer onAnswer) override {
        ++lookups;
        pending = std::move(onAnswer);
    }
    void openAdsPrivacySettings() override {}
    // Calling pending does not empty it, so this still gives 1 after an answer, until another
    // callback takes its place.
    std::size_t inFlight() const override { return pending ? 1 : 0; }
    bool loaded = false;
    int lookups = 0;
    OnAnswer pending;
};

TEST_F(ScreensStore, ARepeatingCheckStartsOneLookupAndOnlyPollsWhileItRuns) {
    auto& plugin = runtime.AddSystem(std::make_unique<HeldPlugin>());
    View::AdvertisingIdCheck check;
    int finished = 0;
    auto step = [&] { check.step(runtime, [&](const auto&) { ++finished; }); };
    step();  // loads the class
    EXPECT_EQ(plugin.lookups, 0);
    // The first of these ten steps starts the lookup and the other nine find it still running, so
    // the count stays at 1.
    for (int i = 0; i < 10; ++i) {
        step();
    }
    EXPECT_EQ(plugin.lookups, 1);
    plugin.pending({.hasFinished = true, .strAdid = "id", .isTrackingEnabled = true});
    // The answer is reported inside the call to pending, with no further step needed.
    EXPECT_EQ(finished, 1);
    // Stopped while a lookup runs: its late answer is dropped.
    step();
    // The class is already loaded and the earlier lookup has finished, so a single step is enough
    // to start the next one.
    EXPECT_EQ(plugin.lookups, 2);
    check.stop();
    plugin.pending({.hasFinished = true, .strAdid = "id", .isTrackingEnabled = true});
    EXPECT_EQ(finished, 1);
}

TEST(PrivacyRequest, ThePathEndsInTwoSlashesBeforeTheQuery) {
    // HOST is shared by the whole process and keeps this value after the test ends.
    Http::QuellanHttpConfig::HOST = "https://h.example";
    EXPECT_EQ(Http::TextLoader::PrivacyUrl(7, "DE", 2),
              "https://h.example/v3/privacyPolicy//?gameId=7&cc=DE&version=2");
}

}  // namespace
