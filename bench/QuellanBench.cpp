// The maker library's transport and access-data reading.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/Http/HttpsClient.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/PromotionData.h"
#include "platform/CurlHttpClient.h"
#include "tests/services/Quellan/QuellanTestServer.h"

namespace {

// One GET to the local HTTPS server, from the call to the main thread seeing
// the result: the transfer on the worker (a kept-alive connection after the
// first), the hand-off through the main-thread queue, the frame that drains
// it and the requester's routine that reads the JSON reply.
void BM_QuellanGetRoundTrip(benchmark::State& state) {
    dw::testing::QuellanTestServer server;
    if (!server.ok()) {
        state.SkipWithError("local HTTPS server did not start");
        return;
    }
    engine::Runtime runtime{{}};
    runtime.AddSystem(std::make_unique<platform::CurlHttpClient>(
        runtime.mainThreadQueue(),
        platform::CurlHttpClient::Settings{.caBundlePath = server.caPath().string()}));
    auto& client = runtime.CreateObject("Client").AddComponent<dw::Quellan::Http::HttpsClient>();
    bool done = false;
    client.onGETResponse = [&done](bool) { done = true; };
    const std::string address = server.host() + "/v3/l/7/i/android/DE/x";
    for (auto _ : state) {
        done = false;
        client.sendGETRequest(address, true);
        while (!done) {
            runtime.Tick(1.0 / 60.0);
        }
    }
}
BENCHMARK(BM_QuellanGetRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A 64 KB access-data reply (40 images, 200 badges, the rest a long text in
// the extra data): parsed, then read into the promotion record, badge list,
// extra data and force-update rule.
std::string AccessReply64K() {
    std::string reply = R"({"cp":{"gameId":42,"type":"slide","resourceUrls":[)";
    for (int i = 0; i < 40; ++i) {
        reply += i ? "," : "";
        reply += "\"https://cdn.example/img/promo";
        reply += std::to_string(i);
        reply += ".png\"";
    }
    reply += R"(],"storeUrl":"https://store.example/42","rid":7},"interstitialInterval":90,)";
    reply += R"("fuVersion":"1","fuStatus":1,"fuTargetVersion":"1.0.0,1.1.0,1.2.0","badgePool":[)";
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(i);
        reply += i ? "," : "";
        reply += R"({"gameId":)";
        reply += n;
        reply += R"(,"iconUrl":"https://cdn.example/icon/)";
        reply += n;
        reply += R"(.png","storeUrl":"https://store.example/)";
        reply += n;
        reply += "\"}";
    }
    reply += R"(],"extraData":{"note":")";
    const std::size_t target = 64 * 1024 - 4;
    if (reply.size() < target) {
        reply.append(target - reply.size(), 'x');
    }
    reply += "\"}}";
    return reply;
}

void BM_QuellanAccessDataParse64K(benchmark::State& state) {
    const std::string reply = AccessReply64K();
    engine::Runtime runtime{{}};
    // The interval goes to the pacing component, found by its object's name.
    runtime.CreateObject("Interstitial").AddComponent<dw::Quellan::Interstitial>();
    dw::Quellan::Config::APP_VERSION = "1.4.0";
    for (auto _ : state) {
        const auto json = engine::ParseJson(reply);
        dw::Quellan::PromotionData::setData(*json);
        benchmark::DoNotOptimize(dw::Quellan::PromotionData::badgePool.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(reply.size()));
    dw::Quellan::PromotionData::Clear();
}
BENCHMARK(BM_QuellanAccessDataParse64K)->Unit(benchmark::kMicrosecond);

}  // namespace
