/*
 * Logs sound requests without playing them: each one-shot is appended with both clock readings
 * taken at the call, while music is a single current clip that a new start replaces, even when the
 * name is the same.
 */
#include "engine/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/FrameClock.h"

namespace engine {

void RecordingAudioBackend::PlayOneShot(std::string_view clip, std::optional<Vec3> position,
                                        float volume) {
    shots_.push_back(
        {std::string(clip), clock_.realtimeSinceStartup(), clock_.time(), position, volume});
}

void RecordingAudioBackend::PlayMusic(std::string_view clip, float volume) {
    music_ = std::string(clip);
    musicVolume_ = volume;
    ++musicStarts_;
}

int RecordingAudioBackend::Count(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(shots_.begin(), shots_.end(), [&](const Shot& s) { return s.clip == clip; }));
}

}  // namespace engine
