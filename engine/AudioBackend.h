#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// Where sounds go: the desktop's sound device, a recorder in tests, or
// nothing. Clips are named, never loaded by the caller; volumes are already
// clamped to 0..1 by engine::Audio.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Fire and forget; sounds may overlap. position is the world point the
    // sound comes from, or nullopt for one heard at the listener.
    virtual void PlayOneShot(std::string_view clip, std::optional<Vec3> position, float volume) = 0;
    // Loops the clip until StopMusic, replacing any music playing.
    virtual void PlayMusic(std::string_view clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};

}  // namespace engine
