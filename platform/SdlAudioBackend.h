#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/AudioBackend.h"

namespace platform {

// The desktop's sound: no clip files exist, so each clip name plays a short
// tone of its own pitch (a hash of the name picks it) and music loops a
// four-note figure drawn from its name. Sounds are mixed in SDL's audio
// callback, so they overlap and music loops without a per-frame pump.
// Without a working audio driver or device it logs once and stays silent.
class SdlAudioBackend : public engine::AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when the backend runs silent.
    bool hasDevice() const;

    void PlayOneShot(std::string_view clip, std::optional<engine::Vec3> position,
                     float volume) override;
    void PlayMusic(std::string_view clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    // The pitch of a clip's tone in Hz: one of two octaves of semitones
    // from 220 Hz.
    static float ToneFrequency(std::string_view clip);

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace platform
