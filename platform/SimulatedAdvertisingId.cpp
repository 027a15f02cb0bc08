/*
 * Answers advertising-id lookups away from the calling thread. Each lookup queues its callback
 * under the mutex and wakes the worker, which pairs it with the id and the tracking switch of that
 * moment and posts both to the main-thread queue, where the callback runs.
 */
#include "platform/SimulatedAdvertisingId.h"

#include <utility>

#include "engine/MainThreadQueue.h"

namespace platform {

// The worker is the last member declared, so the mutex, the condition and the queue it uses exist
// before it starts.
SimulatedAdvertisingId::SimulatedAdvertisingId(engine::MainThreadQueue& queue, Options options,
                                               std::optional<std::filesystem::path> logFile)
    : queue_(queue),
      id_(std::move(options.advertisingId)),
      tracking_(options.trackingEnabled),
      log_(std::move(logFile)),
      worker_([this](std::stop_token stop) { Work(std::move(stop)); }) {}

SimulatedAdvertisingId::~SimulatedAdvertisingId() {
    // The stop request also ends the worker's wait; lookups still queued may then go unanswered.
    worker_.request_stop();
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool SimulatedAdvertisingId::loadClass(std::string&) {
    classLoaded_ = true;
    return true;
}

void SimulatedAdvertisingId::initialize(OnAnswer onAnswer) {
    ++lookups_;
    // Raised before the callback is queued, or the worker could lower the unsigned count below
    // zero first.
    ++inFlight_;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(onAnswer));
    }
    wake_.notify_one();
}

void SimulatedAdvertisingId::openAdsPrivacySettings() {
    ++settingsOpened_;
    log_.Append({{"sdk", "device"}, {"event", "open_ads_privacy_settings"}});
}

void SimulatedAdvertisingId::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!wake_.wait(lock, stop, [this] { return !pending_.empty(); })) {
            return;
        }
        OnAnswer onAnswer = std::move(pending_.front());
        pending_.pop_front();
        // The lookup itself: what the device knows right now.
        Answer answer{.hasFinished = true, .strAdid = id_, .isTrackingEnabled = tracking_.load()};
        // Released while posting, so new lookups need not wait.
        lock.unlock();
        queue_.Post([onAnswer = std::move(onAnswer), answer = std::move(answer)] {
            if (onAnswer) {
                onAnswer(answer);
            }
        });
        // Posted first, so a waiter sees the answer queued before this drops.
        --inFlight_;
        lock.lock();
    }
}

}  // namespace platform
