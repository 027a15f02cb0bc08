#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/AdvertisingIdPlugin.h"
#include "platform/JsonLineLog.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

// The desktop's advertising-id lookup: a worker thread stands in for the
// phone's UI thread and answers each lookup with the simulated device's id
// and its tracking switch, handed to the main thread through the queue. The
// switch is a setting that may change while the game runs (the player
// changing the device setting); opening the ads-privacy settings page is
// recorded in the event log.
class SimulatedAdvertisingId final : public engine::AdvertisingIdPlugin {
public:
    struct Options {
        std::string advertisingId = "5f2c1a7e-3b9d-4c61-9e0a-7d4b2c8f1a35";
        bool trackingEnabled = true;
    };

    SimulatedAdvertisingId(engine::MainThreadQueue& queue, Options options,
                           std::optional<std::filesystem::path> logFile);
    ~SimulatedAdvertisingId() override;
    SimulatedAdvertisingId(const SimulatedAdvertisingId&) = delete;
    SimulatedAdvertisingId& operator=(const SimulatedAdvertisingId&) = delete;

    bool isClassLoaded() const override { return classLoaded_; }
    bool loadClass(std::string& error) override;
    void initialize(OnAnswer onAnswer) override;
    void openAdsPrivacySettings() override;
    std::size_t inFlight() const override { return inFlight_; }

    // The device setting "interest-based ads allowed"; any thread.
    void SetTrackingEnabled(bool on) { tracking_ = on; }
    bool trackingEnabled() const { return tracking_; }
    int lookups() const { return lookups_; }
    int settingsOpened() const { return settingsOpened_; }
    const JsonLineLog& log() const { return log_; }

private:
    void Work(std::stop_token stop);

    engine::MainThreadQueue& queue_;
    const std::string id_;
    std::atomic<bool> tracking_;
    std::atomic<std::size_t> inFlight_{0};
    bool classLoaded_ = false;
    int lookups_ = 0;
    int settingsOpened_ = 0;
    JsonLineLog log_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<OnAnswer> pending_;
    std::jthread worker_;
};

}  // namespace platform
