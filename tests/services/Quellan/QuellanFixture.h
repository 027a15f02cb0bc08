#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DeviceLocale.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/UUIDLoader.h"
#include "platform/CurlHttpClient.h"
#include "tests/services/Quellan/QuellanTestServer.h"

namespace dw::testing {

// Passes every GET on to the real transport and keeps the addresses asked
// for, so a test can tell "nothing was sent" at once.
class RecordingHttpClient final : public engine::HttpClient {
public:
    explicit RecordingHttpClient(std::unique_ptr<engine::HttpClient> inner)
        : inner_(std::move(inner)) {}
    std::shared_ptr<engine::HttpRequest> Get(std::string_view url) override {
        urls.emplace_back(url);
        return inner_->Get(url);
    }
    std::size_t inFlight() const override { return inner_->inFlight(); }
    std::vector<std::string> urls;

private:
    std::unique_ptr<engine::HttpClient> inner_;
};

// A runtime whose library talks to one local HTTPS server shared by the
// suite, game id 7, region "de", nothing stored.
class QuellanFixture : public ::testing::Test {
protected:
    static constexpr int kGameId = 7;

    static void SetUpTestSuite() { server = std::make_unique<QuellanTestServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->ok()) << "the local HTTPS server did not start";
        for (int r = 0; r <= static_cast<int>(QuellanTestServer::Route::Other); ++r) {
            server->Unscript(static_cast<QuellanTestServer::Route>(r));
        }
        server->ClearRequests();
        Quellan::Config::GAME_ID = kGameId;
        Quellan::Config::APP_VERSION = "1.4.0";
        Quellan::Http::QuellanHttpConfig::HOST = server->host();
        Quellan::UUIDLoader::uuid.clear();
        Quellan::UUIDLoader::isTrackingEnabled = false;
        Quellan::UUIDLoader::advertisingId.clear();
        Quellan::PromotionData::Clear();
        auto curl = std::make_unique<platform::CurlHttpClient>(
            runtime.mainThreadQueue(),
            platform::CurlHttpClient::Settings{.caBundlePath = server->caPath().string()});
        http = &runtime.AddSystem(std::make_unique<RecordingHttpClient>(std::move(curl)));
        engine::DeviceLocale::Of(runtime).region = "de";
    }

    // Steps frames of the engine clock until `done` holds; false after ten
    // seconds of real time (the transfers run in real time).
    template <class Pred>
    bool RunUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            runtime.Tick(1.0 / 60.0);
            std::this_thread::yield();
        }
        return true;
    }
    // Until every GET asked for so far has arrived at the server and every
    // routine on the runtime finished.
    bool RunUntilQuiet() {
        return RunUntil([this] {
            return runtime.mainThreadQueue().pending() == 0 && runtime.routines().liveCount() == 0;
        });
    }

    std::vector<std::string> Paths(QuellanTestServer::Route route) const {
        std::vector<std::string> out;
        for (const auto& r : server->Requests(route)) {
            out.push_back(r.query.empty() ? r.path : r.path + "?" + r.query);
        }
        return out;
    }

    inline static std::unique_ptr<QuellanTestServer> server;
    engine::Runtime runtime{{}};
    RecordingHttpClient* http = nullptr;
    engine::LogCapture log;
};

}  // namespace dw::testing
