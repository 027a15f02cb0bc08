/*
 * Runs the library's start sequence against a local HTTPS server and checks which requests go out,
 * which states follow and what is stored. A test first scripts the server's answers and sets the
 * stored preferences, then calls Build, which creates the objects and ticks the first frame. After
 * that it runs frames until a state is reached and traffic has settled. Without a stored uuid the
 * path is install, then access; with one, install is skipped. The access answer then decides what
 * the CrossPromotion controller does, and later tests cover the referrer, certificate checks,
 * teardown and a start that cannot proceed.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/QuellanParts.h"
#include "engine/PlayerPrefs.h"
#include "game/services/Quellan/AndroidReferrerRequester.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Http/HttpsClient.h"
#include "game/services/Quellan/Http/Parameter.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/SessionLifeCycle.h"
#include "tests/services/Quellan/QuellanFixture.h"

namespace {

using dw::Quellan::CrossPromotion;
using dw::Quellan::SessionLifeCycle;
using Answer = dw::testing::QuellanTestServer::Answer;
using Route = dw::testing::QuellanTestServer::Route;
using Status = SessionLifeCycle::Status;
using namespace std::chrono_literals;

// The same text as the test server's default install answer, so request paths come out alike
// whether the identity was stored beforehand or fetched without a script.
constexpr const char* kUuid = "a1b2c3d4-0000-4000-8000-00000000beef";

// The library's objects as the boot scene builds them; the start sequence
// runs at the first frame.
class SessionTest : public dw::testing::QuellanFixture {
protected:
    // Scripts and preferences must be in place before this call, since the start sequence begins
    // inside its Tick and would otherwise run with the defaults.
    void Build() {
        // Answered before: the privacy popup closes unseen at the first
        // frame and the start sequence begins.
        engine::PlayerPrefs::SetInt(dw::Quellan::CrossPromotion::PREF_AGREEMENT, 1);
        // Ads bought off: the start-up queues no showing, so the controller
        // rests at its load result (a shown carousel animates for good).
        engine::PlayerPrefs::SetBool("NoAds", true);
        dw::scenes::AddQuellanLibrary(runtime);
        runtime.Tick(1.0 / 60.0);  // Start hooks, then the timed start
        session = SessionLifeCycle::instance.Get();
        ASSERT_NE(session, nullptr);
        // The listener is added after the first frame, because the session does not exist before
        // the objects are built. Changes made during that frame are therefore missing from states.
        session->onStateChange.emplace_back([this](Status s) { states.push_back(s); });
    }
    // The wait for quiet runs only once the state has been reached, so true means that the state
    // was seen and that the requests following it have settled too.
    bool RunUntilState(Status s) {
        return RunUntil([&] { return session->state == s; }) && RunUntilQuiet();
    }
    SessionLifeCycle* session = nullptr;
    std::vector<Status> states;
};

// One install answer and its expected outcome. The logged text is compared only when identified is
// false, so the successful cases leave it empty.
struct InstallCase {
    std::string name;
    Answer answer;
    bool identified;
    std::string logged;  // a fragment of the error line
};

std::vector<InstallCase> InstallCases() {
    const std::string good = std::string(R"({"uuid":")") + kUuid + "\"}";
    // A 301 or 302 that carries a body counts as success, just like a 200. A uuid must also be fit
    // for use in a path: one with slashes and dots is refused, as is one of 65 characters, while
    // the 36 characters of kUuid pass.
    return {
        {"ok200", {.body = good}, true, ""},
        {"ok301", {.status = 301, .body = good}, true, ""},
        {"ok302", {.status = 302, .body = good}, true, ""},
        {"late", {.body = good, .delay = 300ms}, true, ""},
        {"status404",
         {.status = 404, .body = good},
         false,
         "[QUELLAN] E : Https GET response FAIL HTTP/1.1 404 Not Found"},
        {"status500",
         {.status = 500, .body = good},
         false,
         "Https GET response FAIL HTTP/1.1 500 Internal Server Error"},
        {"invalidJson", {.body = "{\"uuid\":"}, false, "not a JSON object"},
        {"notAnObject", {.body = "[\"uuid\"]"}, false, "not a JSON object"},
        {"noUuid", {.body = "{}"}, false, "no valid uuid"},
        {"uuidNotAPathSegment", {.body = R"({"uuid":"../../x"})"}, false, "no valid uuid"},
        {"uuidTooLong",
         {.body = "{\"uuid\":\"" + std::string(65, 'a') + "\"}"},
         false,
         "no valid uuid"},
        {"dropped", {.kind = Answer::Kind::Drop}, false, "[QUELLAN] E : Https GET request FAIL : "},
    };
}

class InstallAnswer : public SessionTest, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(InstallAnswer, DecidesTheIdentityAndWhetherAccessFollows) {
    const InstallCase& c = GetParam();
    server->Script(Route::Install, c.answer);
    Build();
    // UUID_SUCCESS is only a stop on the way, since the access request follows it. The wait
    // therefore goes on until the last recorded state is an outcome: a failed install, or the
    // result of the access call.
    ASSERT_TRUE(RunUntil([&] {
        return !states.empty() && states.back() != Status::INIT &&
               states.back() != Status::UUID_SUCCESS;
    }));
    ASSERT_TRUE(RunUntilQuiet());
    // This has to be a fatal check, because the next line reads the first element. It also shows
    // that a failed install is not repeated within the run.
    ASSERT_EQ(server->Requests(Route::Install).size(), 1u);
    EXPECT_EQ(server->Requests(Route::Install)[0].path,
              "/v3/l/7/i/android/DE/00000000-0000-0000-0000-000000000000");
    if (c.identified) {
        // The whole list is compared, so a state reported twice or in another order fails as well.
        EXPECT_EQ(states, (std::vector<Status>{Status::UUID_SUCCESS, Status::ACCESS_SUCCESS}));
        EXPECT_EQ(engine::PlayerPrefs::GetString("quellanUUID"), kUuid);
        EXPECT_EQ(Paths(Route::Access),
                  std::vector<std::string>{std::string("/v3/l/7/") + kUuid + "/a"});
    } else {
        EXPECT_EQ(states, std::vector<Status>{Status::UUID_FAIL});
        // A refused answer leaves nothing in the store, and no access request is made without an
        // identity.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("quellanUUID"));
        EXPECT_TRUE(server->Requests(Route::Access).empty());
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

// The case names become part of the test names, so they must be unique and made of plain letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Answers, InstallAnswer, ::testing::ValuesIn(InstallCases()),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// One access answer with the two states it leads to, the session's and the controller's. They are
// kept apart because access can succeed while the controller still has no promotion to show.
struct AccessCase {
    std::string name;
    std::optional<Answer> answer;  // none: the server's default access data
    Status state;
    CrossPromotion::Status controller;
};

class AccessAnswer : public SessionTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessAnswer, DecidesWhatTheControllerHears) {
    const AccessCase& c = GetParam();
    // A stored uuid makes the session skip install and go straight to access. The checks below
    // hold it to that: no install, no referrer and one access request.
    engine::PlayerPrefs::SetString("quellanUUID", kUuid);
    if (c.answer) {
        server->Script(Route::Access, *c.answer);
    }
    Build();
    ASSERT_TRUE(RunUntil([&] { return session->state == c.state; }));
    // The controller is waited for separately, since it reaches LOAD_SUCCESS only after the
    // promotion's images have arrived, some frames after the access answer.
    ASSERT_TRUE(RunUntil([&] { return CrossPromotion::instance->state == c.controller; }));
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_TRUE(server->Requests(Route::Install).empty());
    EXPECT_TRUE(server->Requests(Route::Referrer).empty());
    EXPECT_EQ(Paths(Route::Access),
              std::vector<std::string>{std::string("/v3/l/7/") + kUuid + "/a"});
}

std::vector<AccessCase> AccessCases() {
    using C = CrossPromotion::Status;
    // Access succeeds when the body is an object with a cp part; a badgePool alone is not enough.
    // With cp present but no image addresses the session still succeeds, yet the controller stays
    // at INIT, as there is nothing to load and nothing has failed.
    return {
        {"promotion", std::nullopt, Status::ACCESS_SUCCESS, C::LOAD_SUCCESS},  // images in
        {"noPromotion", Answer{.body = R"({"badgePool":[{"gameId":3}]})"}, Status::ACCESS_FAIL,
         C::HIDE},
        {"status404", Answer{.status = 404, .body = "{}"}, Status::ACCESS_FAIL, C::HIDE},
        {"invalidJson", Answer{.body = "{"}, Status::ACCESS_FAIL, C::HIDE},
        {"notAnObject", Answer{.body = "7"}, Status::ACCESS_FAIL, C::HIDE},
        {"dropped", Answer{.kind = Answer::Kind::Drop}, Status::ACCESS_FAIL, C::HIDE},
        {"promotionWithoutImages", Answer{.body = R"({"cp":{"gameId":5,"resourceUrls":[]}})"},
         Status::ACCESS_SUCCESS, C::INIT},
    };
}

INSTANTIATE_TEST_SUITE_P(Answers, AccessAnswer, ::testing::ValuesIn(AccessCases()),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(SessionTest, AnImageFailureHidesThePromotionOnce) {
    engine::PlayerPrefs::SetString("quellanUUID", kUuid);
    // A script answers every request on its route until it is changed, so whichever picture is
    // asked for first gets the 500.
    server->Script(Route::Image, {.status = 500, .body = "no"});
    Build();
    std::vector<bool> loaded;
    // The controller's instance exists only after Build, so the callback cannot be added earlier.
    // No picture can have failed by then, as their addresses come with the access answer.
    CrossPromotion::instance->onLoadData.emplace_back([&](bool b) { loaded.push_back(b); });
    ASSERT_TRUE(
        RunUntil([&] { return CrossPromotion::instance->state == CrossPromotion::Status::HIDE; }));
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(loaded, std::vector<bool>{false});
    // The first failure switches the carousel off: a slide not yet drawn
    // never asks for its picture.
    EXPECT_GE(server->Requests(Route::Image).size(), 1u);
    EXPECT_TRUE(log.Contains("Https Texture response FAIL HTTP/1.1 500 Internal Server Error"));
}

TEST_F(SessionTest, TheServersIntervalIsKeptAndANegativeOneRefused) {
    engine::PlayerPrefs::SetString("quellanUUID", kUuid);
    server->Script(Route::Access, {.body = R"({"cp":{"gameId":5},"interstitialInterval":-5})"});
    // The stored 30 is what the interval falls back to when the server's -5 is refused. The last
    // check shows that the refused value does not overwrite the stored one either.
    engine::PlayerPrefs::SetInt("quellanLastInterval", 30);
    Build();
    ASSERT_TRUE(RunUntilState(Status::ACCESS_SUCCESS));
    EXPECT_EQ(CrossPromotion::instance->interstitial->interval, 30);
    EXPECT_TRUE(log.Contains("Interstitial interval has NOT valid range."));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("quellanLastInterval"), 30);
}

TEST_F(SessionTest, ReferrerBeforeTheIdentityGoesOutRightAfterIt) {
    // The delay keeps the identity away long enough for the referrer message to arrive first. The
    // message is then held, with isGotReferrer set, until the uuid is known.
    server->Script(Route::Install,
                   {.body = std::string(R"({"uuid":")") + kUuid + "\"}", .delay = 200ms});
    Build();
    auto* referrer =
        runtime.Find("SessionLifeCycle")->GetComponent<dw::Quellan::AndroidReferrerRequester>();
    referrer->onNativeMessageReceive("utm_source=a&b=c");
    EXPECT_TRUE(session->isGotReferrer);
    ASSERT_TRUE(RunUntilState(Status::ACCESS_SUCCESS));
    // The text is percent-encoded, = as %3D and & as %26. Sent as written, the & would end the
    // referrer value and start a second parameter.
    EXPECT_EQ(Paths(Route::Referrer),
              std::vector<std::string>{std::string("/v3/l/7/") + kUuid +
                                       "/r?referrer=utm_source%3Da%26b%3Dc"});
    // A second message in the same life goes out at once.
    referrer->onNativeMessageReceive("again");
    ASSERT_TRUE(RunUntil([&] { return server->Requests(Route::Referrer).size() == 2; }));
}

// The counterpart of the test above: with the uuid already stored no install takes place, and the
// message that arrives is not sent even after access has succeeded.
TEST_F(SessionTest, WithAStoredIdentityTheReferrerNeverGoesOut) {
    engine::PlayerPrefs::SetString("quellanUUID", kUuid);
    Build();
    runtime.Find("SessionLifeCycle")
        ->GetComponent<dw::Quellan::AndroidReferrerRequester>()
        ->onNativeMessageReceive("late");
    ASSERT_TRUE(RunUntilState(Status::ACCESS_SUCCESS));
    EXPECT_TRUE(server->Requests(Route::Referrer).empty());
    EXPECT_TRUE(server->Requests(Route::Install).empty());
}

// TLS checks stay on: a client that trusts only the system's CAs refuses
// the local server's certificate.
TEST(QuellanTls, AnUntrustedServerCertificateIsARequestError) {
    dw::testing::QuellanTestServer own;
    ASSERT_TRUE(own.ok());
    engine::Runtime rt{{}};
    // Default settings name no CA file, so the authority this server made for itself is unknown to
    // the client and the connection fails before any HTTP answer.
    rt.AddSystem(std::make_unique<platform::CurlHttpClient>(rt.mainThreadQueue(),
                                                            platform::CurlHttpClient::Settings{}));
    engine::LogCapture log;
    auto& client = rt.CreateObject("Client").AddComponent<dw::Quellan::Http::HttpsClient>();
    std::optional<bool> result;
    client.onGETResponse = [&](bool ok) { result = ok; };
    client.sendGETRequest(own.host() + "/v3/l/7/i/android/DE/x", true);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The client hands its result over through the runtime's main thread queue, so frames must be
    // ticked for the callback to run. The deadline turns a missing answer into a failed check
    // instead of an endless loop.
    while (!result && std::chrono::steady_clock::now() < deadline) {
        rt.Tick(1.0 / 60.0);
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    // A failed connection is logged as a request FAIL, whereas an unwanted HTTP status, as in the
    // install cases, is logged as a response FAIL.
    EXPECT_TRUE(log.Contains("[QUELLAN] E : Https GET request FAIL : "));
}

TEST_F(SessionTest, ADestroyedRequesterReportsNothing) {
    server->Script(Route::Install,
                   {.body = std::string(R"({"uuid":")") + kUuid + "\"}", .delay = 200ms});
    Build();
    // The object goes away while the install answer is still 200 ms off. Waiting 500 ms covers
    // that delay, so an answer that was still acted on would show up in states or in the store.
    runtime.Destroy(*runtime.Find("CrossPromotion"));
    // Frames while the answer would have come.
    const auto later = std::chrono::steady_clock::now() + 500ms;
    ASSERT_TRUE(RunUntil([&] { return std::chrono::steady_clock::now() > later; }));
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("quellanUUID"));
}

TEST_F(SessionTest, WithoutGameIdNothingRuns) {
    // The id must be changed before Build, since the start sequence reads it during the first
    // frame.
    dw::Quellan::Config::GAME_ID = -1;
    Build();
    runtime.RunFrames(5);
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(http->urls.empty());
    EXPECT_TRUE(log.Contains("[QUELLAN] E : Please set cross promotion ID X("));
}

TEST_F(SessionTest, AStartBeforeTheFirstFrameFindsNoInstance) {
    // Build is not called here, so no session object is made. Clearing the instance also rules out
    // one left by earlier code. The static start must then log an error and return without sending
    // anything.
    SessionLifeCycle::instance = {};
    SessionLifeCycle::initializeCrossPromotionSession();
    EXPECT_TRUE(log.Contains("[QUELLAN] E : SessionLifeCycle Null Reference"));
    EXPECT_TRUE(http->urls.empty());
}

TEST_F(SessionTest, PrivacyTextAddressEndsInTwoSlashes) {
    using dw::Quellan::Http::HttpsClient;
    std::string address = HttpsClient::resolve("/v3");
    HttpsClient::addResource(address, "privacyPolicy");
    // Each resource is added behind a slash of its own, so adding "/" gives two in a row:
    // /v3/privacyPolicy and then //. The query starts directly after them.
    HttpsClient::addResource(address, "/");
    dw::Quellan::Http::Parameter p(address);
    p.addParamater("gameId", 7);
    p.addParamater("cc", "DE");
    p.addParamater("version", 0);
    auto& client = runtime.CreateObject("Text").AddComponent<HttpsClient>();
    std::optional<bool> result;
    client.onGETResponse = [&](bool ok) { result = ok; };
    client.sendGETRequest(p.getUrl(), true);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(Paths(Route::Privacy),
              std::vector<std::string>{"/v3/privacyPolicy//?gameId=7&cc=DE&version=0"});
}

}  // namespace
