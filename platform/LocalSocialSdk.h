#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/SocialSdk.h"
#include "platform/JsonLineLog.h"

namespace platform {

// Stand-in for the social SDK on the desktop: initialising finishes at
// once, every call becomes one JSON line in the event log
// ({"sdk":"social","call":...}), and tests can make the start-up fail or
// play the SDK hiding and showing the game.
class LocalSocialSdk final : public engine::SocialSdk {
public:
    explicit LocalSocialSdk(std::optional<std::filesystem::path> logFile = std::nullopt)
        : log_(std::move(logFile)) {}

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitialized,
              std::function<void(bool isGameShown)> onHide) override;
    void ActivateApp() override;

    // Makes the next Init finish without initialising.
    bool failInit = false;
    // The SDK shows its own screen over the game (false) or gives it back.
    void SimulateHide(bool isGameShown);

    int activations() const { return activations_; }
    const JsonLineLog& log() const { return log_; }

private:
    JsonLineLog log_;
    std::function<void(bool)> onHide_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace platform
