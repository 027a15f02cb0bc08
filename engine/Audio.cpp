/*
 * Checks clip names and volumes, then passes sounds to a replaceable backend. One-shots leave no
 * state behind, while the music's owner, clip and volume are remembered so that SetBackend can
 * resume it elsewhere.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/MusicPlayer.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// Stands in whenever no real backend is set, so backend_ can be called without a null check.
class SilentAudioBackend : public AudioBackend {
public:
    void PlayOneShot(std::string_view, std::optional<Vec3>, float) override {}
    void PlayMusic(std::string_view, float) override {}
    void SetMusicVolume(float) override {}
    void StopMusic() override {}
};

}  // namespace

Audio::Audio() : backend_(std::make_unique<SilentAudioBackend>()) {}

Audio::~Audio() = default;

Audio& Audio::Of(Runtime& runtime) {
    if (Audio* audio = runtime.GetSystem<Audio>()) {
        return *audio;
    }
    return runtime.AddSystem(std::make_unique<Audio>());
}

void Audio::PlayClipAtPoint(std::string_view clip, Vec3 position, float volume) {
    Of(Runtime::Current()).Play(clip, position, volume);
}

void Audio::PlayOneShot(std::string_view clip, float volume) {
    Of(Runtime::Current()).Play(clip, std::nullopt, volume);
}

float Audio::SanitizeVolume(float volume) {
    // NaN needs its own test because std::clamp would return it unchanged.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool Audio::CheckClip(std::string_view clip) {
    if (!clip.empty()) {
        return true;
    }
    if (!warnedEmptyClip_) {
        warnedEmptyClip_ = true;
        Log::Warning("audio", "a sound without a clip name was asked for; it stays silent");
    }
    return false;
}

void Audio::Play(std::string_view clip, std::optional<Vec3> position, float volume) {
    if (CheckClip(clip)) {
        backend_->PlayOneShot(clip, position, SanitizeVolume(volume));
    }
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) {
        backend = std::make_unique<SilentAudioBackend>();
    }
    // The old backend must be silenced before it is replaced, or its music could overlap the new
    // one's. Music whose owner is gone is not resumed.
    backend_->StopMusic();
    backend_ = std::move(backend);
    if (musicOwner_) {
        backend_->PlayMusic(musicClip_, musicVolume_);
    }
}

// An empty clip name leaves the current music and its owner untouched. Otherwise the new owner
// takes over, and later calls from the previous one are ignored.
void Audio::StartMusic(MusicPlayer& owner, std::string_view clip, float volume) {
    if (!CheckClip(clip)) {
        return;
    }
    musicOwner_ = owner.RefTo(&owner);
    musicClip_ = std::string(clip);
    musicVolume_ = SanitizeVolume(volume);
    backend_->PlayMusic(musicClip_, musicVolume_);
}

void Audio::SetMusicVolume(const MusicPlayer& owner, float volume) {
    if (musicOwner_.Get() != &owner) {
        return;
    }
    musicVolume_ = SanitizeVolume(volume);
    backend_->SetMusicVolume(musicVolume_);
}

void Audio::StopMusic(const MusicPlayer& owner) {
    if (musicOwner_.Get() != &owner) {
        return;
    }
    musicOwner_.Reset();
    musicClip_.clear();
    backend_->StopMusic();
}

}  // namespace engine
