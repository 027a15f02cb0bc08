#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// A looping music source on a scene object. With playOnAwake it plays while
// its object is active, so switching music off is deactivating the object.
// Muting keeps the music running silently; unmuting brings it back at its
// volume.
class MusicPlayer : public Component {
public:
    std::string clip;
    bool playOnAwake = true;

    void Play();
    void Stop();
    // Whether this player owns the music stream now (a later player that
    // starts takes it over).
    bool isPlaying() const;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool value);

    void OnEnable() override;
    void OnDisable() override;

private:
    float heardVolume() const { return mute_ ? 0.0f : volume_; }

    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace engine
