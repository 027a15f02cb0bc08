/*
 * Passes a scene object's music requests to the runtime's Audio system, which tracks the one owner
 * of the music; whether this player is playing is read back from there, not stored here.
 */
#include "engine/MusicPlayer.h"

#include "engine/Audio.h"
#include "engine/Runtime.h"

namespace engine {

void MusicPlayer::Play() {
    if (!isActiveAndEnabled()) {
        return;
    }
    Audio::Of(runtime()).StartMusic(*this, clip, heardVolume());
}

void MusicPlayer::Stop() {
    if (Audio* audio = runtime().GetSystem<Audio>()) {
        audio->StopMusic(*this);
    }
}

bool MusicPlayer::isPlaying() const {
    const Audio* audio = runtime().GetSystem<Audio>();
    return audio && audio->musicOwner() == this;
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = Audio::SanitizeVolume(volume);
    if (Audio* audio = runtime().GetSystem<Audio>()) {
        audio->SetMusicVolume(*this, heardVolume());
    }
}

void MusicPlayer::SetMute(bool value) {
    // volume_ is left alone: at 0.5, muting sends 0 and unmuting sends 0.5 again.
    mute_ = value;
    if (Audio* audio = runtime().GetSystem<Audio>()) {
        audio->SetMusicVolume(*this, heardVolume());
    }
}

void MusicPlayer::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void MusicPlayer::OnDisable() {
    Stop();
}

}  // namespace engine
