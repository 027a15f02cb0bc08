/*
 * Plays scripted sessions of the real program against a local server and checks the privacy popup,
 * the library's start requests, the promotions and the update notice. A test first sets the
 * server's answers where the defaults do not suit, then runs a command script to its end. After
 * that it reads what the run left behind: JSON dumps of the game's state, the server's record of
 * requests and the event log in the data directory. The store outlives a launch, so a second run
 * in the same test sees the prefs the first one saved. The server's record carries over too, until
 * it is cleared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/BinaryRun.h"
#include "tests/services/Quellan/QuellanTestServer.h"

namespace {

using Server = dw::testing::QuellanTestServer;
using Route = Server::Route;

// The boot scene's first frame opens the popup; the policy request and
// (once answered) the start sequence run while the script waits.
constexpr const char* kSettle =
    "pref set Tutorial bool true\n"
    "wait 0.5\n"
    "until-network-idle 20\n"
    "wait 1\n"
    "until-network-idle 20\n"
    "wait 1\n";

class QuellanScreensRun : public ::testing::Test, protected dw::testing::BinaryRun {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no script runs against a
    // server that did not come up.
    void SetUp() override { ASSERT_TRUE(server.ok()); }

    // The caller's flags go last and carry what differs between tests, above all the region.
    // GAME_ID=7 is the number the policy query must bring back as gameId=7.
    std::string Options(const std::string& more) const {
        return "--quellan HOST=" + server.host() + " --quellan CA_PATH='" +
               server.caPath().string() + "' --quellan GAME_ID=7 " + more;
    }

    // Keeps the server's order of arrival but drops the other routes, so picture and click
    // requests cannot disturb the comparison. Repeats are kept: comparing with {"privacy",
    // "install", "access"} therefore also proves that none of the three was sent twice.
    std::vector<std::string> RouteOrder() const {
        std::vector<std::string> out;
        for (const auto& r : server.Requests()) {
            if (r.route == Route::Privacy || r.route == Route::Install ||
                r.route == Route::Access) {
                out.emplace_back(Server::NameOf(r.route));
            }
        }
        return out;
    }

    // The addresses the game handed to the host's opener.
    std::vector<std::string> OpenedUrls() const {
        std::vector<std::string> out;
        // If the log does not exist the stream fails to open, the loop body never runs and the
        // result is an empty list.
        std::ifstream in(Dir() / "data" / "sdk_events.jsonl");
        for (std::string line; std::getline(in, line);) {
            // The false argument makes parse() return a discarded value for malformed text where
            // it would otherwise throw, so a broken line is passed over and the lines after it are
            // still read.
            const auto entry = nlohmann::json::parse(line, nullptr, false);
            if (!entry.is_discarded() && entry.value("sdk", "") == "browser") {
                out.push_back(entry.value("url", ""));
            }
        }
        return out;
    }

    // Both arguments are pasted into the body as raw JSON. `cp` must be a complete value and
    // `extra`, if given, must begin with its own comma: {"gameId":42} and ,"fuLessStatus":1 become
    // {"cp":{"gameId":42},"fuLessStatus":1}. Call it before RunScript, because the game fetches
    // this answer during the run.
    void ScriptAccess(const std::string& cp, const std::string& extra = {}) {
        server.Script(Route::Access, {.body = R"({"cp":)" + cp + extra + "}"});
    }

    // Points at the local server, so the game's picture downloads land in the same request record
    // and can be counted by Route::Image.
    std::string Img(const std::string& name) const { return server.host() + "/img/" + name; }

    // Googletest builds a new fixture for each test, so scripted answers and recorded requests do
    // not leak from one test to the next, while two launches inside one test share them.
    Server server;
};

// Agreeing is not enough while ad tracking is off. The dumps catch three states: popup unanswered,
// agreed but held back by the tracking window, and finished once the switch is on.
TEST_F(QuellanScreensRun, InTheRegionThePopupWaitsForTrackingThenTheLibraryStarts) {
    const std::string script = std::string(kSettle) +
                               "dump {dir}/shown.json\n"
                               "tap PrivacyAgreeButton\n"
                               "wait 0.2\n"
                               "until-network-idle 20\n"
                               "wait 2\n"
                               "dump {dir}/waiting.json\n"
                               "tap TrackingSettingsButton\n"
                               "ad-tracking on\n"
                               // The window's next checks find the switch on;
                               // it and the popup shrink away, the library starts.
                               "wait 0.6\n"
                               "until-network-idle 20\n"
                               "wait 0.6\n"
                               "until-network-idle 20\n"
                               "wait 1.5\n"
                               "until-network-idle 20\n"
                               "wait 1\n"
                               "dump {dir}/agreed.json\n";
    // Fatal on a non-zero result, because the dumps read below are written by the script and mean
    // nothing if it did not run through.
    ASSERT_EQ(RunScript(script, Options("--region DE --ad-tracking off")), 0) << Errors();

    const auto shown = Dump("shown");
    ASSERT_FALSE(shown.is_discarded());
    EXPECT_TRUE(shown["privacy"]["showing"]);
    EXPECT_EQ(shown["privacy"]["text"], "We keep your install id only.");
    // The policy's version is saved as soon as the popup shows, before any answer. It therefore
    // says nothing about consent; GDPRAgreement is the pref that does.
    EXPECT_EQ(shown["prefs"]["PrivacyPolicyVersion"], 2);
    // Absence is tested with contains(), since operator[] on a const json object must not be given
    // a key that is missing.
    EXPECT_FALSE(shown["prefs"].contains("GDPRAgreement"));
    // Nothing of the library ran before the answer.
    EXPECT_EQ(shown["quellan"]["session"], 0);

    const auto waiting = Dump("waiting");
    // The agree button has been tapped by now, yet the popup stays up and no agreement is saved
    // until the tracking window is done.
    EXPECT_TRUE(waiting["privacy"]["showing"]);
    EXPECT_EQ(waiting["privacy"]["trackingWindow"]["title"], "TURN ON");
    EXPECT_EQ(waiting["privacy"]["trackingWindow"]["instruction"],
              "Google Setting > Ads > Disable opt out of interest based ads");
    EXPECT_TRUE(waiting["privacy"]["trackingWindow"]["waiting"]);
    EXPECT_FALSE(waiting["prefs"].contains("GDPRAgreement"));
    // No install id is stored while the window waits, but one is in agreed.json, which places the
    // install after the tracking switch.
    EXPECT_FALSE(waiting["prefs"].contains("quellanUUID"));

    const auto agreed = Dump("agreed");
    EXPECT_EQ(agreed["prefs"]["GDPRAgreement"], 1);
    EXPECT_FALSE(agreed["privacy"]["active"]);
    EXPECT_TRUE(agreed["privacy"]["thirdParties"]);
    EXPECT_EQ(agreed["prefs"]["quellanUUID"], "a1b2c3d4-0000-4000-8000-00000000beef");
    EXPECT_EQ(RouteOrder(), (std::vector<std::string>{"privacy", "install", "access"}));

    const auto privacy = server.Requests(Route::Privacy);
    ASSERT_EQ(privacy.size(), 1u);
    EXPECT_EQ(privacy[0].path, "/v3/privacyPolicy//");
    // A new store sends version=0, although the pref already reads 2 in shown.json: the number is
    // raised after the request. The cc value follows the --region flag.
    EXPECT_EQ(privacy[0].query, "gameId=7&cc=DE&version=0");
    // With tracking on by then, the install carries the device's id.
    const auto installs = server.Requests(Route::Install);
    ASSERT_EQ(installs.size(), 1u);
    // Only the last two path segments are compared, the region and the device's id. That id is not
    // the one saved as quellanUUID above.
    EXPECT_TRUE(installs[0].path.ends_with("/DE/5f2c1a7e-3b9d-4c61-9e0a-7d4b2c8f1a35"))
        << installs[0].path;
    // The log is searched as plain text, so the check does not depend on which key holds the
    // event's name.
    std::ifstream log(Dir() / "data" / "sdk_events.jsonl");
    const std::string events((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(events.find("open_ads_privacy_settings"), std::string::npos);

    // The next launch does not ask again and starts the library at once.
    server.ClearRequests();
    // Runs on the same store, where GDPRAgreement is already 1. Because the record was cleared
    // just before, the counts below belong to this launch alone.
    ASSERT_EQ(RunScript(std::string(kSettle) + "dump {dir}/again.json\n", Options("--region DE")),
              0)
        << Errors();
    EXPECT_FALSE(Dump("again")["privacy"]["showing"]);
    EXPECT_TRUE(server.Requests(Route::Privacy).empty());
    EXPECT_EQ(server.Requests(Route::Access).size(), 1u);
}

// Outside the region the same three requests go out in the same order. What changes is that the
// agreement is saved without a tap and the library goes on by itself.
TEST_F(QuellanScreensRun, OutsideTheRegionThePopupNeverShows) {
    // The first dump comes before the network has settled, so a popup that flashed up and vanished
    // while the policy request was open has a chance of being caught.
    const std::string script =
        "wait 0.1\n"
        "dump {dir}/first.json\n" +
        std::string(kSettle) + "dump {dir}/settled.json\n";
    ASSERT_EQ(RunScript(script, Options("--region US")), 0) << Errors();
    for (const char* name : {"first", "settled"}) {
        const auto d = Dump(name);
        ASSERT_FALSE(d.is_discarded()) << name;
        EXPECT_FALSE(d["privacy"]["showing"]) << name;
        EXPECT_FALSE(d["privacy"]["isEURegion"]) << name;
    }
    const auto settled = Dump("settled");
    EXPECT_EQ(settled["prefs"]["GDPRAgreement"], 1);
    // The counterpart of the 0 seen while the popup was unanswered: 3 is the value these tests
    // expect once the library has started.
    EXPECT_EQ(settled["quellan"]["session"], 3);
    EXPECT_EQ(RouteOrder(), (std::vector<std::string>{"privacy", "install", "access"}));
    EXPECT_EQ(server.Requests(Route::Privacy)[0].query, "gameId=7&cc=US&version=0");
}

// A failed request must not count as consent. No popup shows and no agreement is saved, and this
// missing pref is what makes the next launch ask again.
TEST_F(QuellanScreensRun, AFailedPolicyRequestSavesNoAgreement) {
    // The scripted answer stays in force until Unscript, so the second launch would fail in the
    // same way if it were not taken back.
    server.Script(Route::Privacy, {.status = 500, .body = "{}"});
    ASSERT_EQ(RunScript(std::string(kSettle) + "dump {dir}/failed.json\n", Options("--region DE")),
              0)
        << Errors();
    const auto failed = Dump("failed");
    EXPECT_FALSE(failed["prefs"].contains("GDPRAgreement"));
    EXPECT_FALSE(failed["privacy"]["showing"]);
    // The library still starts for this launch.
    EXPECT_EQ(failed["quellan"]["session"], 3);

    // Asked again at the next launch.
    server.Unscript(Route::Privacy);
    // Without this the failed launch's policy request would still be on record and the count at
    // the end would be 2 instead of 1.
    server.ClearRequests();
    ASSERT_EQ(RunScript(std::string(kSettle) + "dump {dir}/next.json\n", Options("--region DE")), 0)
        << Errors();
    EXPECT_TRUE(Dump("next")["privacy"]["showing"]);
    EXPECT_EQ(server.Requests(Route::Privacy).size(), 1u);
}

TEST_F(QuellanScreensRun, APicturePromotionShowsTheServersPictureAndItsTapOpensTheStore) {
    ScriptAccess(R"({"gameId":42,"type":"image","resourceUrls":[")" + Img("promo42a.png") +
                 R"("],"storeUrl":"https://store.example/42","rid":7})");
    // The store is opened first and the promotion closed afterwards, which shows that a tap on the
    // picture leaves the view up and its close button usable.
    const std::string script = std::string(kSettle) +
                               "wait 1\n"
                               "dump {dir}/shown.json\n"
                               "tap PromotionImage\n"
                               "wait 0.5\n"
                               "until-network-idle 20\n"
                               "tap PromotionCloseButton\n"
                               "wait 1\n"
                               "dump {dir}/closed.json\n";
    ASSERT_EQ(RunScript(script, Options("--region US")), 0) << Errors();
    const auto shown = Dump("shown");
    EXPECT_EQ(shown["quellan"]["controller"], 3);  // showing
    EXPECT_TRUE(shown["promotion"]["typeImage"]);
    EXPECT_FALSE(shown["promotion"]["typeSlide"]);
    ASSERT_EQ(shown["promotion"]["image"].size(), 1u);
    const auto& view = shown["promotion"]["image"][0];
    EXPECT_EQ(view["address"], Img("promo42a.png"));
    EXPECT_TRUE(view["hasPicture"]);
    EXPECT_EQ(view["alpha"], 1.0);

    // The list must match exactly, so the later tap on the close button may not open an address as
    // well.
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"https://store.example/42"}));
    const auto clicks = server.Requests(Route::Click);
    ASSERT_EQ(clicks.size(), 1u);
    // The ending is built from the promotion: "i" for type image and 42 for its gameId. The slide
    // promotion numbered 43 ends in /c/s/43.
    EXPECT_TRUE(clicks[0].path.ends_with("/c/i/42")) << clicks[0].path;
    EXPECT_EQ(Dump("closed")["quellan"]["controller"], 4);  // hidden
}

TEST_F(QuellanScreensRun, ACarouselPromotionLaysOutTheServersPicturesRightToLeft) {
    ScriptAccess(R"({"gameId":43,"type":"slide","resourceUrls":[")" + Img("s1.png") + R"(",")" +
                 Img("s2.png") + R"(",")" + Img("s3.png") +
                 R"("],"storeUrl":"https://store.example/43","rid":8})");
    // The tap is given as a point on the slides, not as an object's name. Pressing and releasing
    // there without moving counts as a tap and opens the store; the drags of the next test use the
    // same height.
    const std::string script = std::string(kSettle) +
                               "wait 2\n"
                               "dump {dir}/shown.json\n"
                               "tap 621 1144\n"
                               "wait 0.5\n"
                               "until-network-idle 20\n";
    ASSERT_EQ(RunScript(script, Options("--region US")), 0) << Errors();
    const auto shown = Dump("shown");
    EXPECT_EQ(shown["quellan"]["controller"], 3);
    EXPECT_FALSE(shown["promotion"]["typeImage"]);
    EXPECT_TRUE(shown["promotion"]["typeSlide"]);
    EXPECT_EQ(shown["promotion"]["contentWidth"], 3650.0);
    const auto& slides = shown["promotion"]["slides"];
    ASSERT_EQ(slides.size(), 3u);
    // Slides are numbered from the right, with x = (2 - index) * 1200. Index 1 sits at 1200 and
    // takes the last address sent, index 3 at -1200 takes the first.
    const std::vector<std::pair<int, std::string>> expected{
        {1200, "s3.png"}, {0, "s2.png"}, {-1200, "s1.png"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slides[i]["index"], i + 1);
        EXPECT_EQ(slides[i]["x"], expected[i].first);
        EXPECT_EQ(slides[i]["address"], Img(expected[i].second));
        EXPECT_TRUE(slides[i]["hasPicture"]);
    }
    EXPECT_EQ(shown["promotion"]["dots"].size(), 3u);
    // Three slides cost exactly three downloads, so no picture is fetched twice.
    EXPECT_EQ(server.Requests(Route::Image).size(), 3u);
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"https://store.example/43"}));
    ASSERT_EQ(server.Requests(Route::Click).size(), 1u);
    EXPECT_TRUE(server.Requests(Route::Click)[0].path.ends_with("/c/s/43"));
}

// The carousel of three starts on its first picture (slide 3, at the left
// end) and snaps to the slide the centre search picks once the pointer lets
// go. The search leans 540 units the way the drag goes, so a drag of more
// than 60 px (of 1200 between slides) carries on to the next slide; the
// content stops at its ends, so the last slide is as far as a drag goes.
TEST_F(QuellanScreensRun, TheCarouselSnapsToTheSlideADragLeavesNearestTheCentre) {
    ScriptAccess(R"({"gameId":43,"type":"slide","resourceUrls":[")" + Img("s1.png") + R"(",")" +
                 Img("s2.png") + R"(",")" + Img("s3.png") +
                 R"("],"storeUrl":"https://store.example/43","rid":8})");
    // Worked with the 540 lean and half a gap of 600: "short" moves 40, and 40 + 540 = 580 stays
    // on slide 3. "pastHalf" moves 700, and 1240 is nearest to one gap of 1200, so it lands on
    // slide 2. The last two move 1000 and end on slide 1.
    struct Drag {
        const char* name;
        std::vector<int> xs;  // pointer down at the first, then moves
        int slide;            // centred afterwards, and its dot lit
        float contentX;       // the snap position of that slide
    };
    // Snap positions of three: 1825, 609 and -607 for slides 3, 2 and 1.
    const std::vector<Drag> drags{
        {"short", {621, 611, 601, 581}, 3, 1825},
        {"pastHalf", {900, 800, 500, 200}, 2, 609},
        {"toTheLast", {1050, 850, 450, 50}, 1, -607},
        {"pastTheLast", {1050, 850, 450, 50}, 1, -607},
    };
    std::string script = std::string(kSettle) +
                         "wait 2\n"
                         "dump {dir}/start.json\n";
    // The drags share one launch, and each starts from the slide the one before it left centred.
    // Reordering the table would change the expected slides: "pastTheLast" repeats the moves of
    // "toTheLast" and differs only in its starting slide.
    for (const Drag& d : drags) {
        // A frame runs after each pointer event, so the game meets the positions one at a time and
        // not merged into a single jump.
        script += "pointer down " + std::to_string(d.xs[0]) + " 1144\nframes 1\n";
        for (std::size_t i = 1; i < d.xs.size(); ++i) {
            script += "pointer move " + std::to_string(d.xs[i]) + " 1144\nframes 1\n";
        }
        // Dumped before the pointer is released, while the content still stands where the drag put
        // it.
        script += "dump {dir}/" + std::string(d.name) + "Held.json\n";
        // The second of waiting lets the snap arrive, both for the dump and for the next drag,
        // which relies on a resting start.
        script += "pointer up\nwait 1\ndump {dir}/" + std::string(d.name) + ".json\n";
    }
    ASSERT_EQ(RunScript(script, Options("--region US")), 0) << Errors();

    // A failed ASSERT inside the lambda leaves just the lambda, so the remaining drags are still
    // checked; `at` tells which one failed.
    auto expectCentred = [](const nlohmann::json& promotion, int slide, const std::string& at) {
        EXPECT_EQ(promotion["centerIndex"], slide) << at;
        ASSERT_EQ(promotion["slides"].size(), 3u) << at;
        ASSERT_EQ(promotion["dots"].size(), 3u) << at;
        for (int i = 0; i < 3; ++i) {
            const auto& s = promotion["slides"][i];
            const auto& dot = promotion["dots"][i];
            ASSERT_EQ(s["index"], i + 1) << at;
            ASSERT_EQ(dot["index"], i + 1) << at;
            // Only the centred slide is fully seen, only its dot lit.
            EXPECT_NEAR(s["alpha"].get<double>(), i + 1 == slide ? 1.0 : 0.0, 1e-4)
                << at << " slide " << i + 1;
            // An unlit dot is dimmed to 0.45 and stays visible, whereas a slide off centre fades
            // to 0.
            EXPECT_NEAR(dot["alpha"].get<double>(), i + 1 == slide ? 1.0 : 0.45, 1e-4)
                << at << " dot " << i + 1;
        }
    };
    const auto start = Dump("start")["promotion"];
    ASSERT_FALSE(start.is_null());
    EXPECT_EQ(start["contentX"], 1825.0);
    expectCentred(start, 3, "start");

    for (const Drag& d : drags) {
        const auto held = Dump(std::string(d.name) + "Held")["promotion"];
        ASSERT_FALSE(held.is_null()) << d.name;
        // While held the content follows the pointer and does not snap.
        EXPECT_FALSE(held["snapping"]) << d.name;
        const auto after = Dump(d.name)["promotion"];
        // Exact comparison works because the snap positions are whole numbers that a float holds
        // without rounding.
        EXPECT_EQ(after["contentX"], d.contentX) << d.name;
        EXPECT_FALSE(after["snapping"]) << d.name;  // arrived
        // snapTarget counts from 0 at the left end, while slides count from 1 at the right: slide
        // 3 gives 0, slide 2 gives 1 and slide 1 gives 2.
        EXPECT_EQ(after["snapTarget"], 3 - d.slide) << d.name;
        expectCentred(after, d.slide, d.name);
    }
    // The short drag moved the content by its 40 px before the snap took it back.
    EXPECT_EQ(Dump("shortHeld")["promotion"]["contentX"], 1785.0);
    // Past the last slide the content stops at its right end.
    EXPECT_EQ(Dump("toTheLastHeld")["promotion"]["contentX"], -391.0);
    // The drag starts at -607 and moves 1000 to the left, which unchecked would give -1607. The
    // content is held at -583, and the release then takes it back to -607.
    EXPECT_EQ(Dump("pastTheLastHeld")["promotion"]["contentX"], -583.0);
    // Positions alone could come out right while the game logs errors during the drags, so its
    // output is checked too.
    EXPECT_EQ(GameErrors().find("[error]"), std::string::npos) << Errors();
}

TEST_F(QuellanScreensRun, AForceUpdateRuleShowsTheNoticeWhoseButtonOpensTheStorePage) {
    // The answer carries a promotion and an update rule together, so the test also covers which of
    // them wins. The second argument starts with the comma that joins it to the cp value.
    ScriptAccess(R"({"gameId":42,"type":"image","resourceUrls":[")" + Img("promo42a.png") +
                     R"("],"storeUrl":"https://store.example/42","rid":7})",
                 R"(,"fuVersion":"1.0.1","fuLessStatus":1,"fuLessTargetVersion":"1.0.0")");
    // Escape is pressed after the button has been used, and the last dump then shows whether
    // either of them closed the notice.
    const std::string script = std::string(kSettle) +
                               "dump {dir}/update.json\n"
                               "tap ForceUpdateButton\n"
                               "key Escape down\n"
                               "key Escape up\n"
                               "wait 0.5\n"
                               "dump {dir}/after.json\n";
    ASSERT_EQ(RunScript(script, Options("--region US --quellan PACKAGE_NAME=com.example.dig")), 0)
        << Errors();
    EXPECT_TRUE(Dump("update")["promotion"]["forceUpdate"]);
    EXPECT_TRUE(Dump("after")["promotion"]["forceUpdate"]);  // no way to close it
    // The id comes from the PACKAGE_NAME option. The promotion's own store address must not
    // appear, so the tap went to the notice.
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"market://details?id=com.example.dig"}));
}

}  // namespace
