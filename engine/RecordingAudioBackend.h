#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

class FrameClock;

// Keeps every sound asked for, with the runtime's clock at the time, so
// tests and the headless driver can check what was heard.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Shot {
        std::string clip;
        double realTime = 0;  // seconds since the runtime started
        double gameTime = 0;  // scaled seconds
        std::optional<Vec3> position;
        float volume = 0;
    };

    explicit RecordingAudioBackend(const FrameClock& clock) : clock_(clock) {}

    void PlayOneShot(std::string_view clip, std::optional<Vec3> position, float volume) override;
    void PlayMusic(std::string_view clip, float volume) override;
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void StopMusic() override { music_.reset(); }

    const std::vector<Shot>& shots() const { return shots_; }
    int Count(std::string_view clip) const;
    void Clear() { shots_.clear(); }

    // The clip looping now, if any, and its volume (0 while muted).
    const std::optional<std::string>& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    // How many times music was started (a restart counts).
    int musicStarts() const { return musicStarts_; }

private:
    const FrameClock& clock_;
    std::vector<Shot> shots_;
    std::optional<std::string> music_;
    float musicVolume_ = 0;
    int musicStarts_ = 0;
};

}  // namespace engine
