#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AudioBackend.h"
#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class MusicPlayer;
class Runtime;

// The sound of a runtime: one-shot effects by clip name and the one music
// stream, sent to a backend (silent until one is set). Volumes are clamped
// to 0..1; an empty clip name is logged once and ignored.
class Audio : public EngineSystem {
public:
    Audio();
    ~Audio() override;

    // The sound system of that runtime, made (silent) on first use. The game
    // installs it at start-up; making it from inside a system phase is not
    // supported.
    static Audio& Of(Runtime& runtime);

    // Plays a clip once at a world point, through the current runtime.
    static void PlayClipAtPoint(std::string_view clip, Vec3 position, float volume = 1);
    // Plays a clip once at the listener, through the current runtime.
    static void PlayOneShot(std::string_view clip, float volume = 1);

    void Play(std::string_view clip, std::optional<Vec3> position, float volume);

    // Music playing goes on through the new backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Used by MusicPlayer: the most recent player to start owns the stream,
    // and only the owner changes or stops it.
    void StartMusic(MusicPlayer& owner, std::string_view clip, float volume);
    void SetMusicVolume(const MusicPlayer& owner, float volume);
    void StopMusic(const MusicPlayer& owner);
    MusicPlayer* musicOwner() const { return musicOwner_.Get(); }

    static float SanitizeVolume(float volume);

private:
    bool CheckClip(std::string_view clip);

    std::unique_ptr<AudioBackend> backend_;
    Ref<MusicPlayer> musicOwner_;
    std::string musicClip_;
    float musicVolume_ = 0;
    bool warnedEmptyClip_ = false;
};

}  // namespace engine
