/*
 * Fires the purchase, ad, click and expose trackers and checks the addresses that reach the local
 * server, or the log lines left when no usable identity is stored. The identity comes from the
 * "quellanUUID" preference, so a test that expects traffic stores it before the first trigger.
 * Sending is asynchronous: those tests run the runtime until the expected number of requests is
 * in, then until it is quiet, and read the server's records last. The refusal tests look at the
 * client's list of addresses straight after the call.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "game/services/Quellan/Event/ClickTracker.h"
#include "game/services/Quellan/Event/ExposeTracker.h"
#include "game/services/Quellan/Event/InAppPurchaseTrackingEventHandler.h"
#include "game/services/Quellan/Event/QuellanTracker.h"
#include "game/services/Quellan/Event/TrackingEventBridge.h"
#include "game/services/Quellan/Event/WatchAdsTrackingEventHandler.h"
#include "tests/services/Quellan/QuellanFixture.h"

namespace {

using dw::Quellan::PromotionType;
using dw::Quellan::Event::QuellanTracker;
using Route = dw::testing::QuellanTestServer::Route;

// Serves both as the stored identity and as the path segment expected at the server, so it has to
// arrive unchanged.
constexpr const char* kId = "5f0c2d3e-1111-4222-8333-444455556666";

class TrackerTest : public dw::testing::QuellanFixture {
protected:
    // gtest calls just the most derived SetUp, so the base one must be called here, and first,
    // before the runtime is used.
    void SetUp() override {
        QuellanFixture::SetUp();
        runtime.CreateObject("TrackingEventBridge")
            .AddComponent<dw::Quellan::Event::TrackingEventBridge>();
        tracker = &runtime.CreateObject("Product").AddComponent<QuellanTracker>();
    }
    // Not owned: the component belongs to its object in the runtime. gtest builds a new fixture
    // for each test, so it starts null and SetUp fills it.
    QuellanTracker* tracker = nullptr;
};

TEST_F(TrackerTest, NothingIsSentWithoutAStoredIdentity) {
    tracker->triggerInAppPurchase("dunewarden_noads_pack");
    tracker->triggerSeeAdsInterstitial();
    tracker->triggerSeeAdsReward();
    EXPECT_TRUE(http->urls.empty());
    // One warning for each of the three refused calls.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("[QUELLAN] W : Can NOT trigger Event. UUID is NOT exist"));
    // The fields are written even when the report is refused. The type is that of the last call,
    // while the product code of the first call stays, because the ad triggers leave it alone.
    EXPECT_EQ(tracker->type, dw::Quellan::Event::TrackerEventType::SEE_ADS_REWARD);
    EXPECT_EQ(tracker->inappCode, "dunewarden_noads_pack");
}

// The identity is read from the store on first use: a purchase before the
// start sequence ran still names the install.
TEST_F(TrackerTest, PurchaseAndAdReportsCarryTheStoredIdentity) {
    engine::PlayerPrefs::SetString("quellanUUID", kId);
    // Guards the premise: with an identity already held in the static, the test would pass without
    // the store being read.
    ASSERT_TRUE(dw::Quellan::UUIDLoader::uuid.empty());
    tracker->triggerInAppPurchase("dunewarden_noads_pack");
    tracker->triggerSeeAdsInterstitial();
    tracker->triggerSeeAdsReward();
    tracker->triggerSeeAdsReward();
    // One purchase, one interstitial and two rewards make four. The quiet wait after it gives a
    // surplus request time to arrive, which the exact lists below would then show.
    ASSERT_TRUE(RunUntil([&] { return server->Requests().size() == 4; }));
    ASSERT_TRUE(RunUntilQuiet());
    const std::string base = std::string("/v3/l/7/") + kId;
    EXPECT_EQ(Paths(Route::Purchase), std::vector<std::string>{base + "/p/dunewarden_noads_pack"});
    // Transfers run side by side, so they may arrive in any order.
    auto ads = Paths(Route::Ad);
    std::sort(ads.begin(), ads.end());
    // Both reward reports must be there: two equal events in a row are not merged into one.
    EXPECT_EQ(ads, (std::vector<std::string>{base + "/ad/i", base + "/ad/r", base + "/ad/r"}));
    for (const auto& r : server->Requests()) {
        EXPECT_TRUE(r.query.empty()) << r.path;
    }
    EXPECT_EQ(dw::Quellan::UUIDLoader::uuid, kId);
}

TEST_F(TrackerTest, AStoredIdentityThatCannotBeAPathSegmentIsNeverSent) {
    // The preference is present, yet its dots and slashes would change the path it is put into.
    // The refusal logged is the purchase handler's own message, not the tracker's "Can NOT trigger
    // Event".
    engine::PlayerPrefs::SetString("quellanUUID", "../../admin");
    tracker->triggerInAppPurchase("dunewarden_gemPack1");
    EXPECT_TRUE(http->urls.empty());
    EXPECT_TRUE(log.Contains("Can NOT send in-app purchase event. UUID is NOT exist."));
}

TEST_F(TrackerTest, HandlersLogTheirOwnErrorWithoutIdentity) {
    auto& o = runtime.CreateObject("Handlers");
    // Called directly, without the tracker and its earlier identity check, so the handlers' own
    // check is what answers. The argument is the last path segment: a product code here, the ad
    // kind "r" below.
    o.AddComponent<dw::Quellan::Event::InAppPurchaseTrackingEventHandler>().onTriggerTrackingEvent(
        "dunewarden_diamond2");
    o.AddComponent<dw::Quellan::Event::WatchAdsTrackingEventHandler>().onTriggerTrackingEvent("r");
    EXPECT_TRUE(http->urls.empty());
    EXPECT_TRUE(
        log.Contains("[QUELLAN] E : Can NOT send in-app purchase event. UUID is NOT exist."));
    EXPECT_TRUE(log.Contains("[QUELLAN] E : Can NOT send watchAds event. UUID is NOT exist."));
}

// One row of the address table: click picks ClickTracker over ExposeTracker, and type picks the
// letter in the path.
struct PromotionCase {
    bool click;
    PromotionType type;
    std::string expected;  // after "/v3/l/7/{id}"
};

TEST_F(TrackerTest, ExposureAndClickAddressesPerType) {
    engine::PlayerPrefs::SetString("quellanUUID", kId);
    // Shared static data, set before the triggers because image and slide addresses carry it as
    // rid. Badge addresses have no query.
    dw::Quellan::PromotionData::crossPromotionData.rId = 913;
    const std::vector<PromotionCase> cases = {
        {false, PromotionType::IMAGE, "/e/i/42?rid=913"},
        {false, PromotionType::SLIDE, "/e/s/42?rid=913"},
        {true, PromotionType::IMAGE, "/c/i/42?rid=913"},
        {true, PromotionType::SLIDE, "/c/s/42?rid=913"},
        {true, PromotionType::BADGE, "/c/b/31"},
        {false, PromotionType::BADGE, "/e/b/31"},
    };
    auto& o = runtime.CreateObject("Promotion");
    for (const auto& c : cases) {
        // Badges use another game number, matching the 31 in their expected addresses.
        const int game = c.type == PromotionType::BADGE ? 31 : 42;
        if (c.click) {
            o.AddComponent<dw::Quellan::Event::ClickTracker>().trigger(c.type, game);
        } else {
            o.AddComponent<dw::Quellan::Event::ExposeTracker>().trigger(c.type, game);
        }
    }
    ASSERT_TRUE(RunUntil([&] { return server->Requests().size() == cases.size(); }));
    ASSERT_TRUE(RunUntilQuiet());
    // Exposures and clicks can share one list, since /e/ and /c/ already tell them apart. Each
    // address is searched for rather than compared by position, because arrival order is not
    // fixed.
    std::vector<std::string> got = Paths(Route::Expose);
    for (const auto& p : Paths(Route::Click)) {
        got.push_back(p);
    }
    for (const auto& c : cases) {
        const std::string want = std::string("/v3/l/7/") + kId + c.expected;
        EXPECT_NE(std::find(got.begin(), got.end(), want), got.end()) << want;
    }
}

TEST_F(TrackerTest, PromotionTrackersWithoutIdentityLogAndSendNothing) {
    auto& o = runtime.CreateObject("Promotion");
    o.AddComponent<dw::Quellan::Event::ClickTracker>().trigger(PromotionType::IMAGE, 42);
    o.AddComponent<dw::Quellan::Event::ExposeTracker>().trigger(PromotionType::BADGE, 31);
    EXPECT_TRUE(http->urls.empty());
    EXPECT_TRUE(log.Contains("[QUELLAN] E : Can NOT send click event. UUID is NOT exist."));
    EXPECT_TRUE(log.Contains("[QUELLAN] E : Can NOT send expose event. UUID is NOT exist."));
}

}  // namespace
