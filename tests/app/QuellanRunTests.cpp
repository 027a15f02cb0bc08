#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/BinaryRun.h"
#include "tests/services/Quellan/QuellanTestServer.h"

namespace {

using Route = dw::testing::QuellanTestServer::Route;

// Lets the start sequence run (it starts at the boot scene's first frame),
// waits for every transfer, then plays: into the lobby, stage 1 opened and
// started, the joystick held down for a while.
constexpr const char* kStartAndPlay =
    "pref set Tutorial bool true\n"
    "pref set Stage int 1\n"
    "wait 0.5\n"
    "until-network-idle 20\n"
    "until-scene 1\n"
    "wait 1\n"
    "dump {dir}/lobby.json\n"
    "tap 621 800\n"
    "wait 0.5\n"
    "tap 621 674\n"
    "until-scene 2\n"
    "wait 1\n"
    "key down Down\n"
    "wait 2\n"
    "key up Down\n"
    "dump {dir}/game.json\n";

std::size_t Count(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++n;
    }
    return n;
}

class QuellanRun : public ::testing::Test, protected dw::testing::BinaryRun {};

TEST_F(QuellanRun, AgainstTheLocalServerTheInstallIsIdentifiedAndItsImagesCached) {
    dw::testing::QuellanTestServer server;
    ASSERT_TRUE(server.ok());
    const std::string options = "--quellan HOST=" + server.host() + " --quellan CA_PATH='" +
                                server.caPath().string() + "' --quellan GAME_ID=7";
    ASSERT_EQ(RunScript(kStartAndPlay, options), 0) << Errors();

    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    const std::string uuid = "a1b2c3d4-0000-4000-8000-00000000beef";
    EXPECT_EQ(lobby["prefs"]["quellanUUID"], uuid);
    EXPECT_EQ(lobby["prefs"]["quellanLastInterval"], 60);
    EXPECT_EQ(lobby["quellan"]["session"], 3);     // access data loaded
    EXPECT_EQ(lobby["quellan"]["controller"], 1);  // images in, nothing asked to show
    EXPECT_EQ(lobby["quellan"]["promotion"]["gameId"], 42);
    const std::string hostFolder = "127.0.0.1%3A" + std::to_string(server.port());
    EXPECT_EQ(lobby["quellan"]["cache"],
              (nlohmann::json{hostFolder + "/promo42a.png.png", hostFolder + "/promo42b.png.png"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(Dir() / "data" / "cache" / hostFolder /
                                                 "promo42a.png.png"));
    EXPECT_EQ(Dump("game")["scene"], 2);

    const auto installs = server.Requests(Route::Install);
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_TRUE(installs[0].path.starts_with("/v3/l/7/i/android/"));
    EXPECT_TRUE(installs[0].path.ends_with("/00000000-0000-0000-0000-000000000000"));
    ASSERT_EQ(server.Requests(Route::Access).size(), 1u);
    EXPECT_EQ(server.Requests(Route::Access)[0].path, "/v3/l/7/" + uuid + "/a");
    EXPECT_EQ(server.Requests(Route::Image).size(), 2u);
    // The identity never shows in the log.
    EXPECT_EQ(Errors().find(uuid), std::string::npos);

    // A second launch on the same store: no install request, the stored
    // identity in the access request, the images read from the cache.
    server.ClearRequests();
    ASSERT_EQ(RunScript(kStartAndPlay, options), 0) << Errors();
    EXPECT_TRUE(server.Requests(Route::Install).empty());
    ASSERT_EQ(server.Requests(Route::Access).size(), 1u);
    EXPECT_EQ(server.Requests(Route::Access)[0].path, "/v3/l/7/" + uuid + "/a");
    EXPECT_TRUE(server.Requests(Route::Image).empty());
    EXPECT_EQ(Dump("lobby")["quellan"]["controller"], 1);
}

TEST_F(QuellanRun, WithNoServerTheGameStartsLogsTheFailureOnceAndPlays) {
    ASSERT_EQ(RunScript(kStartAndPlay), 0) << Errors();
    const auto lobby = Dump("lobby");
    ASSERT_FALSE(lobby.is_discarded());
    EXPECT_FALSE(lobby["prefs"].contains("quellanUUID"));
    EXPECT_EQ(lobby["quellan"]["session"], 2);  // install failed
    EXPECT_EQ(lobby["quellan"]["cache"], nlohmann::json::array());
    EXPECT_EQ(Count(Errors(), "[QUELLAN] E : Https GET request FAIL : "), 1u) << Errors();
    EXPECT_EQ(Count(Errors(), "[QUELLAN]"), 1u) << Errors();
    const auto game = Dump("game");
    EXPECT_EQ(game["scene"], 2);
    EXPECT_FALSE(game["hero"].is_null());
}

}  // namespace
