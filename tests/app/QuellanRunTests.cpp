#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/BinaryRun.h"
#include "tests/services/Quellan/QuellanTestServer.h"

namespace {

using Route = dw::testing::QuellanTestServer::Route;

// Lets the start sequence run (the privacy popup closes unseen outside the
// consent regions), waits for every transfer, then plays: into the lobby,
// the promotion closed when one shows, stage 1 opened and started, the
// joystick held down for a while.
std::string StartAndPlay(bool promotionShows) {
    return std::string(
               "pref set Tutorial bool true\n"
               "pref set Stage int 1\n"
               "wait 0.5\n"
               "until-network-idle 20\n"
               "until-scene 1\n"
               "wait 1\n"
               "until-network-idle 20\n"
               "dump {dir}/lobby.json\n") +
           (promotionShows ? "tap PromotionCloseButton\nwait 1\n" : "") +
           "tap TitleManager::TapToStart\n"
           "wait 2.5\n"
           "tap 621 800\n"
           "wait 0.5\n"
           "tap 621 674\n"
           "until-scene 2\n"
           "wait 1\n"
           "key down Down\n"
           "wait 2\n"
           "key up Down\n"
           "dump {dir}/game.json\n";
}

std::size_t Count(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++n;
    }
    return n;
}

// The promotion's files of a cache listing (the lobby's badge caches its
// icon too, when the access data came within its wait).
std::vector<std::string> PromotionFiles(const nlohmann::json& cache) {
    std::vector<std::string> out;
    for (const auto& file : cache) {
        if (file.get<std::string>().find("/promo") != std::string::npos) {
            out.push_back(file.get<std::string>());
        }
    }
    return out;
}

std::size_t PromotionImageRequests(const dw::testing::QuellanTestServer& server) {
    std::size_t n = 0;
    for (const auto& r : server.Requests(Route::Image)) {
        n += r.path.find("/img/promo") != std::string::npos ? 1 : 0;
    }
    return n;
}

class QuellanRun : public ::testing::Test, protected dw::testing::BinaryRun {};

TEST_F(QuellanRun, AgainstTheLocalServerTheInstallIsIdentifiedAndItsImagesCached) {
    dw::testing::QuellanTestServer server;
    ASSERT_TRUE(server.ok());
    const std::string options = "--quellan HOST=" + server.host() + " --quellan CA_PATH='" +
                                server.caPath().string() + "' --quellan GAME_ID=7";
    ASSERT_EQ(RunScript(StartAndPlay(true), options), 0) << Errors();

    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    const std::string uuid = "a1b2c3d4-0000-4000-8000-00000000beef";
    EXPECT_EQ(lobby["prefs"]["quellanUUID"], uuid);
    EXPECT_EQ(lobby["prefs"]["quellanLastInterval"], 60);
    EXPECT_EQ(lobby["quellan"]["session"], 3);     // access data loaded
    EXPECT_EQ(lobby["quellan"]["controller"], 3);  // images in, shown as the start-up asked
    EXPECT_EQ(lobby["quellan"]["promotion"]["gameId"], 42);
    const std::string hostFolder = "127.0.0.1%3A" + std::to_string(server.port());
    EXPECT_EQ(PromotionFiles(lobby["quellan"]["cache"]),
              (std::vector<std::string>{hostFolder + "/promo42a.png.png",
                                        hostFolder + "/promo42b.png.png"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(Dir() / "data" / "cache" / hostFolder /
                                                 "promo42a.png.png"));
    EXPECT_EQ(Dump("game")["scene"], 2);

    const auto installs = server.Requests(Route::Install);
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_TRUE(installs[0].path.starts_with("/v3/l/7/i/android/"));
    EXPECT_TRUE(installs[0].path.ends_with("/00000000-0000-0000-0000-000000000000"));
    ASSERT_EQ(server.Requests(Route::Access).size(), 1u);
    EXPECT_EQ(server.Requests(Route::Access)[0].path, "/v3/l/7/" + uuid + "/a");
    EXPECT_EQ(PromotionImageRequests(server), 2u);
    // The identity never shows in the log.
    EXPECT_EQ(Errors().find(uuid), std::string::npos);

    // A second launch on the same store: no install request, the stored
    // identity in the access request, the images read from the cache.
    server.ClearRequests();
    ASSERT_EQ(RunScript(StartAndPlay(true), options), 0) << Errors();
    EXPECT_TRUE(server.Requests(Route::Install).empty());
    ASSERT_EQ(server.Requests(Route::Access).size(), 1u);
    EXPECT_EQ(server.Requests(Route::Access)[0].path, "/v3/l/7/" + uuid + "/a");
    EXPECT_EQ(PromotionImageRequests(server), 0u);
    EXPECT_EQ(Dump("lobby")["quellan"]["controller"], 3);
}

TEST_F(QuellanRun, WithNoServerTheGameStartsLogsTheFailureOnceAndPlays) {
    ASSERT_EQ(RunScript(StartAndPlay(false)), 0) << Errors();
    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    EXPECT_FALSE(lobby["prefs"].contains("quellanUUID"));
    EXPECT_EQ(lobby["quellan"]["session"], 2);  // install failed
    EXPECT_EQ(lobby["quellan"]["cache"], nlohmann::json::array());
    // The policy request, then (the popup closed unanswered) the install
    // request: each fails once, and the unanswered popup says so once.
    EXPECT_EQ(Count(Errors(), "[QUELLAN] E : Https GET request FAIL : "), 2u) << Errors();
    EXPECT_EQ(Count(Errors(), "Could NOT load the privacy policy"), 1u) << Errors();
    EXPECT_EQ(Count(Errors(), "[QUELLAN]"), 3u) << Errors();
    EXPECT_FALSE(lobby["prefs"].contains("GDPRAgreement"));
    const auto game = Dump("game");
    EXPECT_EQ(game["scene"], 2);
    EXPECT_FALSE(game["hero"].is_null());
}

}  // namespace
