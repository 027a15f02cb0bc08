/*
 * Turns clip names into sine tones and plays them through an SDL audio device. The play calls run
 * on the caller's thread and put a voice or a music figure into the Mixer; SDL's audio thread
 * calls Mixer::Callback, which sums them into the output buffer. Both sides share voices and
 * music, so the play, volume and stop calls change them under the device lock. If the constructor
 * gets no device, those calls return without touching the mixer.
 */
#include "platform/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr float kTwoPi = 6.283185307179586f;
constexpr float kToneSeconds = 0.06f;
constexpr float kFadeSeconds = 0.005f;
constexpr float kToneLevel = 0.3f;
constexpr float kMusicNoteSeconds = 0.25f;
constexpr float kMusicLevel = 0.12f;
// More overlapping effects than this drop the oldest; a burst of identical
// sounds in one frame would only clip.
constexpr std::size_t kMaxVoices = 16;

// Unsigned arithmetic wraps by definition, so a name gives the same hash on each run. The unsigned
// char keeps bytes above 127 from being sign-extended.
std::uint32_t HashName(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

float Semitones(float base, int steps) {
    return base * std::pow(2.0f, steps / 12.0f);
}

}  // namespace

struct SdlAudioBackend::Mixer {
    struct Voice {
        float frequency;
        float level;
        int length;  // samples
        int played = 0;
        float phase = 0;
    };
    struct Music {
        std::array<float, 4> notes{};
        float volume = 0;
        int notePosition = 0;  // sample within the current note
        int note = 0;
        float phase = 0;
    };

    SDL_AudioDeviceID device = 0;
    bool subsystemUp = false;
    int sampleRate = kSampleRate;
    // Touched by the audio thread; changed only under SDL_LockAudioDevice.
    std::vector<Voice> voices;
    std::optional<Music> music;

    // SDL holds the device lock while this runs, so nothing here locks. Both mix methods add to
    // the buffer, hence the zero fill first, and four full effects can reach 1.2, hence the clamp
    // last.
    static void Callback(void* self, Uint8* stream, int bytes) {
        auto* m = static_cast<Mixer*>(self);
        std::span<float> out(reinterpret_cast<float*>(stream),
                             static_cast<std::size_t>(bytes) / sizeof(float));
        std::fill(out.begin(), out.end(), 0.0f);
        m->MixVoices(out);
        m->MixMusic(out);
        for (float& s : out) {
            s = std::clamp(s, -1.0f, 1.0f);
        }
    }

    // Linear ramps of 220.5 samples at 44100 Hz: position 0 gives 0, 110 about 0.5, the middle of
    // a tone 1. Starting and ending near zero avoids clicks.
    float Envelope(int position, int length) const {
        const float fade = kFadeSeconds * static_cast<float>(sampleRate);
        const float in = static_cast<float>(position) / fade;
        const float out = static_cast<float>(length - position) / fade;
        return std::clamp(std::min(in, out), 0.0f, 1.0f);
    }

    // A tone of about 2646 samples outlasts a buffer of 1024, so played and phase carry it into
    // the next callback. Finished voices are erased after the loop and the rest keep their order,
    // which PlayOneShot needs to drop the oldest from the front.
    void MixVoices(std::span<float> out) {
        const float rate = static_cast<float>(sampleRate);
        for (Voice& v : voices) {
            const float step = kTwoPi * v.frequency / rate;
            for (float& s : out) {
                if (v.played >= v.length) {
                    break;
                }
                s += std::sin(v.phase) * v.level * Envelope(v.played, v.length);
                v.phase = std::fmod(v.phase + step, kTwoPi);
                ++v.played;
            }
        }
        std::erase_if(voices, [](const Voice& v) { return v.played >= v.length; });
    }

    void MixMusic(std::span<float> out) {
        if (!music) {
            return;
        }
        Music& mu = *music;
        const float rate = static_cast<float>(sampleRate);
        // 11025 samples at 44100 Hz, so the four notes repeat about once a second. The phase runs
        // on across a change of note, where the envelope is near zero.
        const int noteLength = static_cast<int>(kMusicNoteSeconds * rate);
        for (float& s : out) {
            const float step = kTwoPi * mu.notes[static_cast<std::size_t>(mu.note)] / rate;
            s += std::sin(mu.phase) * kMusicLevel * mu.volume *
                 Envelope(mu.notePosition, noteLength);
            mu.phase = std::fmod(mu.phase + step, kTwoPi);
            if (++mu.notePosition >= noteLength) {
                mu.notePosition = 0;
                mu.note = (mu.note + 1) % static_cast<int>(mu.notes.size());
            }
        }
    }
};

SdlAudioBackend::SdlAudioBackend() : mixer_(std::make_unique<Mixer>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning("audio", std::string("no sound: ") + SDL_GetError());
        return;
    }
    mixer_->subsystemUp = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &Mixer::Callback;
    want.userdata = mixer_.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device takes.
    mixer_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (mixer_->device == 0) {
        engine::Log::Warning("audio", std::string("no sound device: ") + SDL_GetError());
        return;
    }
    mixer_->sampleRate = have.freq;
    SDL_PauseAudioDevice(mixer_->device, 0);
}

// Closing the device ends the callback, so it must come before mixer_ is freed, which happens
// after this body. The subsystem has its own flag because it can be up when opening the device
// failed.
SdlAudioBackend::~SdlAudioBackend() {
    if (mixer_->device != 0) {
        SDL_CloseAudioDevice(mixer_->device);
    }
    if (mixer_->subsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioBackend::hasDevice() const {
    return mixer_->device != 0;
}

float SdlAudioBackend::ToneFrequency(std::string_view clip) {
    // The remainder is 0 to 23, so pitches run from 220 to about 831 Hz, and different names can
    // share one.
    return Semitones(220.0f, static_cast<int>(HashName(clip) % 24));
}

void SdlAudioBackend::PlayOneShot(std::string_view clip, std::optional<engine::Vec3> position,
                                  float volume) {
    (void)position;  // one mono channel: where a sound comes from is not heard
    if (!hasDevice() || volume <= 0) {
        return;
    }
    Mixer::Voice v{ToneFrequency(clip), kToneLevel * volume,
                   static_cast<int>(kToneSeconds * static_cast<float>(mixer_->sampleRate))};
    SDL_LockAudioDevice(mixer_->device);
    if (mixer_->voices.size() >= kMaxVoices) {
        mixer_->voices.erase(mixer_->voices.begin());
    }
    mixer_->voices.push_back(v);
    SDL_UnlockAudioDevice(mixer_->device);
}

void SdlAudioBackend::PlayMusic(std::string_view clip, float volume) {
    if (!hasDevice()) {
        return;
    }
    // A rising figure from the name: root, then three steps of the major
    // pentatonic scale picked by further bits of the hash.
    const std::uint32_t h = HashName(clip);
    static constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    Mixer::Music m;
    const float root = Semitones(110.0f, static_cast<int>(h % 12));
    m.notes[0] = root;
    for (std::size_t i = 1; i < m.notes.size(); ++i) {
        // Each note reads its own three bits, starting at bit 4, 8 or 12; a value of 4 picks 9
        // semitones above the root.
        m.notes[i] = Semitones(root, kScale[(h >> (4 * i)) % 8]);
    }
    m.volume = volume;
    SDL_LockAudioDevice(mixer_->device);
    mixer_->music = m;
    SDL_UnlockAudioDevice(mixer_->device);
}

// Affects just the figure now playing. Without one the value is dropped, and the next PlayMusic
// brings its own.
void SdlAudioBackend::SetMusicVolume(float volume) {
    if (!hasDevice()) {
        return;
    }
    SDL_LockAudioDevice(mixer_->device);
    if (mixer_->music) {
        mixer_->music->volume = volume;
    }
    SDL_UnlockAudioDevice(mixer_->device);
}

void SdlAudioBackend::StopMusic() {
    if (!hasDevice()) {
        return;
    }
    SDL_LockAudioDevice(mixer_->device);
    mixer_->music.reset();
    SDL_UnlockAudioDevice(mixer_->device);
}

}  // namespace platform
