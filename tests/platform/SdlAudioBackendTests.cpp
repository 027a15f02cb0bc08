/*
 * Runs the SDL audio backend with a driver that does not exist and then with SDL's dummy driver,
 * so no test needs real sound hardware. AudioDriver picks the driver through the environment and
 * must be made before the backend, which looks for its device when constructed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "engine/Log.h"
#include "platform/SdlAudioBackend.h"

namespace {

using platform::SdlAudioBackend;

// Sets SDL's audio driver for one scope, restoring what was there.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            // Copied before setenv runs, which may overwrite or free the text getenv points to.
            previous_ = old;
        }
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            // Nothing was set before, so the variable is removed rather than left with the test's
            // value.
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> previous_;
};

TEST(SdlAudioBackend, WithoutADriverItLogsOnceAndStaysSilent) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    SdlAudioBackend audio;
    EXPECT_FALSE(audio.hasDevice());
    audio.PlayOneShot("attackSound", engine::Vec3{1, 2, -10}, 1);
    audio.PlayMusic("lobbyBgm", 1);
    audio.SetMusicVolume(0);
    audio.StopMusic();
    // Four calls follow the failed start, yet one warning covers them all.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(SdlAudioBackend, PlaysThroughADevice) {
    AudioDriver driver("dummy");
    SdlAudioBackend audio;
    ASSERT_TRUE(audio.hasDevice());
    for (int i = 0; i < 40; ++i) {  // more than the mixer keeps at once
        audio.PlayOneShot("shovelSound" + std::to_string(i % 3), std::nullopt, 0.5f);
    }
    audio.PlayMusic("gameBgm", 0.8f);
    audio.SetMusicVolume(0.2f);
    audio.StopMusic();
}

TEST(SdlAudioBackend, EachClipNameHasItsOwnSteadyPitch) {
    const char* names[] = {"attackSound",  "underAttackSound",  "healSound",
                           "boxOpenSound", "moneyGettingSound", "trapSound"};
    std::set<float> pitches;
    for (const char* n : names) {
        const float f = SdlAudioBackend::ToneFrequency(n);
        EXPECT_EQ(f, SdlAudioBackend::ToneFrequency(n));
        EXPECT_GE(f, 220.0f);
        EXPECT_LT(f, 880.0f);
        pitches.insert(f);
    }
    // Equal pitches collapse in the set, so of the six names at most two may repeat a pitch
    // already taken.
    EXPECT_GE(pitches.size(), 4u) << "names should mostly sound apart";
}

}  // namespace
