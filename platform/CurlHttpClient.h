#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/HttpClient.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

// HTTPS GET through libcurl on one worker thread that runs every transfer
// at once (a multi handle). Each finished transfer goes back to the main
// thread through the runtime's main-thread queue. Peer and host checks are
// always on; redirects are never followed (the 3xx answer's own body is the
// result); HTTP/1.1 only; https only.
class CurlHttpClient final : public engine::HttpClient {
public:
    struct Settings {
        std::string caBundlePath;  // empty: the system's trust store
        std::size_t maxBodyBytes = 4 * 1024 * 1024;
        long connectTimeoutSeconds = 10;
        long totalTimeoutSeconds = 30;
    };

    CurlHttpClient(engine::MainThreadQueue& queue, Settings settings);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<engine::HttpRequest> Get(std::string_view url) override;
    std::size_t inFlight() const override { return inFlight_.load(); }

private:
    struct Job;
    void Run();

    engine::MainThreadQueue& queue_;
    Settings settings_;
    void* multi_ = nullptr;  // CURLM*, touched by the worker only after start
    std::mutex mutex_;
    std::deque<std::unique_ptr<Job>> incoming_;
    bool stopping_ = false;
    std::atomic<std::size_t> inFlight_{0};
    std::thread worker_;
};

}  // namespace platform
