/*
 * Checks what reaches the audio backend when sounds and music are requested. A recording backend
 * replaces the real output, and the tests read back its shots, current music, volume and start
 * count. One-shots go through static calls, while music follows a player component whose object is
 * switched on and off. Tests that inspect the record install the backend through a helper, usually
 * before making a sound.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/MusicPlayer.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"

namespace {

using engine::Audio;
using engine::GameObject;
using engine::MusicPlayer;
using engine::RecordingAudioBackend;
using engine::Runtime;
using engine::Vec3;

// Ownership moves to the audio system, so the returned reference is good while that system keeps
// this backend. It is taken before the move, which leaves the local pointer null.
RecordingAudioBackend& Record(Runtime& rt) {
    auto backend = std::make_unique<RecordingAudioBackend>(rt.clock());
    RecordingAudioBackend& ref = *backend;
    Audio::Of(rt).SetBackend(std::move(backend));
    return ref;
}

TEST(Audio, OneShotsAreRecordedWithClipTimePlaceAndVolume) {
    Runtime rt({});
    RecordingAudioBackend& rec = Record(rt);
    // Half time scale separates the two clocks: one real second gives 0.5 s of game time, so a
    // mix-up of the two would show.
    rt.clock().SetTimeScale(0.5f);
    rt.RunSeconds(1);
    Audio::PlayClipAtPoint("bossMeteorHitSound", {2, -3, -10}, 1);
    Audio::PlayOneShot("healSound", 0.5f);
    ASSERT_EQ(rec.shots().size(), 2u);
    const auto& hit = rec.shots()[0];
    EXPECT_EQ(hit.clip, "bossMeteorHitSound");
    EXPECT_NEAR(hit.realTime, 1.0, 1e-6);
    EXPECT_NEAR(hit.gameTime, 0.5, 1e-6);
    ASSERT_TRUE(hit.position.has_value());
    EXPECT_EQ(*hit.position, (Vec3{2, -3, -10}));
    EXPECT_FLOAT_EQ(hit.volume, 1);
    EXPECT_FALSE(rec.shots()[1].position.has_value()) << "heard at the listener";
    EXPECT_FLOAT_EQ(rec.shots()[1].volume, 0.5f);
    EXPECT_EQ(rec.Count("healSound"), 1);
}

// The volume passed in and the volume the backend should receive.
struct VolumeCase {
    float asked;
    float heard;
};

class AudioVolume : public testing::TestWithParam<VolumeCase> {};

TEST_P(AudioVolume, IsClampedToTheUnitRange) {
    Runtime rt({});
    RecordingAudioBackend& rec = Record(rt);
    Audio::PlayOneShot("attackSound", GetParam().asked);
    ASSERT_EQ(rec.shots().size(), 1u);
    EXPECT_FLOAT_EQ(rec.shots()[0].volume, GetParam().heard);
}

// NaN compares false against both limits, so a clamp built on those comparisons alone would let it
// through; it has to come out as silence.
INSTANTIATE_TEST_SUITE_P(Cases, AudioVolume,
                         testing::Values(VolumeCase{0.7f, 0.7f}, VolumeCase{0, 0},
                                         VolumeCase{-1, 0}, VolumeCase{3, 1},
                                         VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0}));

// The two calls use different entry points yet share a single warning.
TEST(Audio, AClipWithoutANameIsLoggedOnceAndNotPlayed) {
    Runtime rt({});
    RecordingAudioBackend& rec = Record(rt);
    engine::LogCapture log;
    Audio::PlayOneShot("");
    Audio::PlayClipAtPoint("", {0, 0, 0});
    EXPECT_TRUE(rec.shots().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(Audio, WithoutABackendSoundsGoNowhere) {
    Runtime rt({});
    Audio::PlayOneShot("buttonClickSound");  // a silent system is made on first use
    EXPECT_NE(rt.GetSystem<Audio>(), nullptr);
}

// Returns a player on an inactive object, so the clip and the 0.6 volume are in place before
// activation can start the music. Callers activate the object when they want it to play.
MusicPlayer& Music(Runtime& rt, const char* clip) {
    GameObject& o = rt.CreateObject("bgmPlayer");
    o.SetActive(false);
    auto& m = o.AddComponent<MusicPlayer>();
    m.clip = clip;
    m.SetVolume(0.6f);
    return m;
}

TEST(Audio, MusicLoopsWhileItsObjectIsActive) {
    Runtime rt({});
    RecordingAudioBackend& rec = Record(rt);
    MusicPlayer& bgm = Music(rt, "lobbyBgm");
    EXPECT_FALSE(rec.music());
    bgm.gameObject().SetActive(true);
    ASSERT_TRUE(rec.music());
    EXPECT_EQ(*rec.music(), "lobbyBgm");
    EXPECT_FLOAT_EQ(rec.musicVolume(), 0.6f);
    EXPECT_TRUE(bgm.isPlaying());

    bgm.gameObject().SetActive(false);  // the settings' music switch
    EXPECT_FALSE(rec.music());
    EXPECT_FALSE(bgm.isPlaying());
    bgm.gameObject().SetActive(true);
    EXPECT_TRUE(rec.music());
    // Switching the object back on starts the clip afresh, which the backend counts as a second
    // start.
    EXPECT_EQ(rec.musicStarts(), 2);
}

TEST(Audio, MuteSilencesMusicWithoutStoppingIt) {
    Runtime rt({});
    RecordingAudioBackend& rec = Record(rt);
    MusicPlayer& bgm = Music(rt, "gameBgm");
    bgm.gameObject().SetActive(true);
    bgm.SetMute(true);
    EXPECT_TRUE(rec.music());
    EXPECT_FLOAT_EQ(rec.musicVolume(), 0);
    // A volume set during mute is kept but not heard; it reaches the backend when the mute is
    // lifted. The start count of 1 at the end shows that the track ran on throughout.
    bgm.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(rec.musicVolume(), 0);
    bgm.SetMute(false);
    EXPECT_FLOAT_EQ(rec.musicVolume(), 0.3f);
    EXPECT_EQ(rec.musicStarts(), 1);
}

TEST(Audio, PlayAndStopByHand) {
    Runtime rt({});
    RecordingAudioBackend& rec = Record(rt);
    MusicPlayer& bgm = Music(rt, "gameBgm");
    bgm.playOnAwake = false;
    bgm.Play();  // inactive: nothing
    EXPECT_FALSE(rec.music());
    bgm.gameObject().SetActive(true);
    // The earlier Play on the inactive object was dropped, not saved up, and with playOnAwake off
    // the activation starts nothing either.
    EXPECT_FALSE(rec.music());
    bgm.Play();
    EXPECT_TRUE(rec.music());
    bgm.Stop();
    EXPECT_FALSE(rec.music());
}

// There is one music slot, and the player started last holds it. The lobby player then goes
// inactive and changes its volume, and neither may touch the game track, which keeps its own 0.6.
TEST(Audio, ALaterPlayerTakesTheMusicOverAndTheOldOneCannotStopIt) {
    Runtime rt({});
    RecordingAudioBackend& rec = Record(rt);
    MusicPlayer& lobby = Music(rt, "lobbyBgm");
    MusicPlayer& game = Music(rt, "gameBgm");
    lobby.gameObject().SetActive(true);
    game.gameObject().SetActive(true);
    EXPECT_EQ(*rec.music(), "gameBgm");
    EXPECT_FALSE(lobby.isPlaying());
    lobby.gameObject().SetActive(false);
    lobby.SetVolume(0.1f);
    ASSERT_TRUE(rec.music());
    EXPECT_EQ(*rec.music(), "gameBgm");
    EXPECT_FLOAT_EQ(rec.musicVolume(), 0.6f);
}

TEST(Audio, DestroyingThePlayerStopsTheMusic) {
    Runtime rt({});
    RecordingAudioBackend& rec = Record(rt);
    MusicPlayer& bgm = Music(rt, "gameBgm");
    bgm.gameObject().SetActive(true);
    rt.Destroy(bgm.gameObject());
    // The check comes after a frame, so the music need not stop inside the Destroy call itself.
    rt.Tick(1.0 / 60);
    EXPECT_FALSE(rec.music());
}

// Here the music starts before the recording backend is installed. The new backend must be handed
// the current clip and volume, or a swap in mid-play would leave silence.
TEST(Audio, MusicCarriesOverToANewBackend) {
    Runtime rt({});
    MusicPlayer& bgm = Music(rt, "lobbyBgm");
    bgm.gameObject().SetActive(true);
    RecordingAudioBackend& rec = Record(rt);
    ASSERT_TRUE(rec.music());
    EXPECT_EQ(*rec.music(), "lobbyBgm");
    EXPECT_FLOAT_EQ(rec.musicVolume(), 0.6f);
}

}  // namespace
