/*
 * Runs the operations of the lobby and game effect players against a recording backend and checks
 * clip, volume and position of what was played. Players builds a camera and both players, and
 * names each clip after its field, so a mixed-up clip shows in the failure text. One table feeds
 * two tests: an operation plays exactly one shot, and it plays none while its player's object is
 * inactive. The remaining tests cover the random shovel clip, an empty clip list and a second
 * player in the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/GameEsmPlayer.h"

namespace {

using dw::EsmPlayer;
using dw::GameEsmPlayer;
using engine::Vec3;

// Camera and unit share no coordinate, so a shot played at the wrong one of the two cannot match
// by chance.
constexpr Vec3 kCamera{2, 3, -10};
constexpr Vec3 kUnit{5, -7, 4};  // its z must be dropped for the camera plane
// The unit's x and y with the camera's z: (5, -7, 4) has to be heard at (5, -7, -10).
constexpr Vec3 kAtUnit{5, -7, -10};

struct Players {
    Players() {
        auto backend = std::make_unique<engine::RecordingAudioBackend>(rt.clock());
        heard = backend.get();
        engine::Audio::Of(rt).SetBackend(std::move(backend));
        auto& cam = rt.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition(kCamera);
        cam.AddComponent<engine::Camera>();
        lobby = &rt.CreateObject("EsmPlayer").AddComponent<EsmPlayer>();
        game = &rt.CreateObject("GameEsmPlayer").AddComponent<GameEsmPlayer>();
        // Every clip is named after its field.
        lobby->buttonClickSound = "buttonClickSound";
        lobby->LockedButtonClickSound = "LockedButtonClickSound";
        lobby->upgradeSuccessButtonClickSound = "upgradeSuccessButtonClickSound";
        lobby->upgradeFailButtonClickSound = "upgradeFailButtonClickSound";
        lobby->GotchaResultSound = "GotchaResultSound";
        lobby->gotchaBoxShakeSound = "gotchaBoxShakeSound";
        lobby->swagFlyingSound = "swagFlyingSound";
        lobby->popUpSound = "popUpSound";
        lobby->popUpXSound = "popUpXSound";
        game->buttonClickSound = "buttonClickSound";
        // A list of one makes the random pick certain, so the shovel operation fits the table like
        // the others.
        game->shovelSounds = {"shovelSounds"};
        game->attackSound = "attackSound";
        game->underAttackSound = "underAttackSound";
        game->attackPetSound = "attackPetSound";
        game->bossBreathSound = "bossBreathSound";
        game->bossSpearSound = "bossSpearSound";
        game->bossFireBallSound = "bossFireBallSound";
        game->bossFireBallHitSound = "bossFireBallHitSound";
        game->bossMeteorHitSound = "bossMeteorHitSound";
        game->boxOpenSound = "boxOpenSound";
        game->boxLockSound = "boxLockSound";
        game->moneyGettingSound = "moneyGettingSound";
        game->golemAttackSound = "golemAttackSound";
        game->healSound = "healSound";
        game->skeletonMoveSound = "skeletonMoveSound";
        game->skeletonDeadSound = "skeletonDeadSound";
        game->trapSound = "trapSound";
        game->arrowTrapSound = "arrowTrapSound";
        game->fireTrapSound = "fireTrapSound";
        game->waterSpringSound = "waterSpringSound";
        game->zombieSound = "zombieSound";
        game->zombieDeadSound = "zombieDeadSound";
        game->popUpSound = "popUpSound";
        game->popUpXSound = "popUpXSound";
    }
    engine::Runtime rt{{}};
    engine::RecordingAudioBackend* heard = nullptr;
    EsmPlayer* lobby = nullptr;
    GameEsmPlayer* game = nullptr;
};

// One table row: the call to make, then the clip, volume and position expected from it. The
// lobbyPlayer flag tells which object to deactivate and which prefix the test name gets.
struct SoundCase {
    const char* operation;
    std::function<void(Players&)> play;
    const char* clip;
    float volume;
    Vec3 at;
    bool lobbyPlayer;
};

// Both players have operations such as buttonClick and DoPopUpSound. The prefix keeps their names
// apart, since gtest needs a unique name for each parameter.
std::string Name(const testing::TestParamInfo<SoundCase>& caseInfo) {
    return std::string(caseInfo.param.lobbyPlayer ? "Esm_" : "GameEsm_") + caseInfo.param.operation;
}

class SoundOperation : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundOperation, PlaysItsClipOnceAtItsPointAndVolume) {
    Players p;
    GetParam().play(p);
    // Fatal on purpose, because the next line reads element 0; has_value is asserted for the same
    // reason before the position is dereferenced.
    ASSERT_EQ(p.heard->shots().size(), 1u);
    const auto& shot = p.heard->shots()[0];
    EXPECT_EQ(shot.clip, GetParam().clip);
    EXPECT_FLOAT_EQ(shot.volume, GetParam().volume);
    ASSERT_TRUE(shot.position.has_value());
    EXPECT_EQ(*shot.position, GetParam().at);
}

// The operation is called straight on the component, which works on an inactive object too, so the
// silence has to come from the sound path itself.
TEST_P(SoundOperation, IsSilentWhileItsPlayerObjectIsInactive) {
    // The casts below are needed because the two pointer types have no common type for the
    // conditional expression.
    Players p;
    engine::Component* player = GetParam().lobbyPlayer ? static_cast<engine::Component*>(p.lobby)
                                                       : static_cast<engine::Component*>(p.game);
    player->gameObject().SetActive(false);
    GetParam().play(p);
    EXPECT_TRUE(p.heard->shots().empty());
}

// Turns the operation's name into both the test name and the call, so the two cannot differ. The
// lambda captures nothing and gets its Players from the test, which gives each run a fresh scene.
// Sounds of this kind are expected at the camera.
#define LOBBY(op, clip, volume)                                              \
    SoundCase {                                                              \
#op, [](Players & p) { p.lobby->op(); }, clip, volume, kCamera, true \
    }
#define GAME(op, clip, volume)                                               \
    SoundCase {                                                              \
#op, [](Players & p) { p.game->op(); }, clip, volume, kCamera, false \
    }
// For operations that take a point: the unit's position goes in, and the same point on the
// camera's plane is expected back.
#define GAME_AT(op, clip, volume)                                                 \
    SoundCase {                                                                   \
#op, [](Players & p) { p.game->op(kUnit); }, clip, volume, kAtUnit, false \
    }

// A new sound needs a row here and its clip named in Players. Most rows expect full volume; the
// fractions belong to single operations, such as 0.3 for GotchaResult and 0.7 for DoZombieSounds.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundOperation,
    testing::Values(
        LOBBY(buttonClick, "buttonClickSound", 1),
        LOBBY(LockedButtonClick, "LockedButtonClickSound", 1),
        LOBBY(UpgradeSuccessButtonClick, "upgradeSuccessButtonClickSound", 1),
        LOBBY(UpgradeFailButtonClick, "upgradeFailButtonClickSound", 1),
        LOBBY(GotchaResult, "GotchaResultSound", 0.3f),
        LOBBY(GotchaBoxShakeSound, "gotchaBoxShakeSound", 1),
        LOBBY(DoSwayFlyingSound, "swagFlyingSound", 1), LOBBY(DoPopUpSound, "popUpSound", 1),
        LOBBY(DoPopUpXSound, "popUpXSound", 1), GAME(buttonClick, "buttonClickSound", 1),
        GAME(DoShovelSounds, "shovelSounds", 1), GAME(DoAttackSounds, "attackSound", 1),
        GAME(DoUnderAttackSounds, "underAttackSound", 1),
        GAME(DoAttackPetSounds, "attackPetSound", 1),
        GAME_AT(BossBreathSounds, "bossBreathSound", 1),
        GAME_AT(BossSpearSounds, "bossSpearSound", 1),
        GAME_AT(BossFireBallSounds, "bossFireBallSound", 1),
        GAME_AT(BossFireBallHitSounds, "bossFireBallHitSound", 1),
        GAME_AT(BossMeteorHitSounds, "bossMeteorHitSound", 1),
        GAME(BoxOpenSounds, "boxOpenSound", 1), GAME(BoxLockSounds, "boxLockSound", 1),
        GAME(MoneyGettingSounds, "moneyGettingSound", 1),
        GAME_AT(golemAttackSounds, "golemAttackSound", 1), GAME(DoHealSounds, "healSound", 0.5f),
        GAME_AT(SkeletonMoveSounds, "skeletonMoveSound", 0.5f),
        GAME_AT(SkeletonDeadSounds, "skeletonDeadSound", 0.5f),
        GAME_AT(DoTrapSounds, "trapSound", 1), GAME_AT(DoArrowTrapSounds, "arrowTrapSound", 1),
        GAME_AT(DoFireTrapSounds, "fireTrapSound", 1),
        GAME_AT(DoWaterSpringSounds, "waterSpringSound", 1),
        GAME_AT(DoZombieSounds, "zombieSound", 0.7f),
        GAME_AT(zombieDeadSounds, "zombieDeadSound", 0.5f), GAME(DoPopUpSound, "popUpSound", 1),
        GAME(DoPopUpXSound, "popUpXSound", 1)),
    Name);

#undef LOBBY
#undef GAME
#undef GAME_AT

TEST(GameEsmPlayer, ShovelClipIsDrawnUniformlyAndMayRepeat) {
    Players p;
    p.game->shovelSounds = {"dig0", "dig1", "dig2"};
    // The scripted draws act as list indexes, one per call: 2, 0, 0, 1 gives dig2, dig0, dig0,
    // dig1. The repeated 0 matters, since a pick that avoided the previous clip would not play
    // dig0 twice.
    const double draws[] = {2, 0, 0, 1};
    p.rt.random().Script(draws);
    for (int i = 0; i < 4; ++i) {
        p.game->DoShovelSounds();
    }
    std::vector<std::string> clips;
    for (const auto& shot : p.heard->shots()) {
        clips.push_back(shot.clip);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"dig2", "dig0", "dig0", "dig1"}));
}

TEST(GameEsmPlayer, NoShovelClipsIsSilent) {
    Players p;
    // With nothing to choose from, the call has to return without playing or indexing into the
    // list.
    p.game->shovelSounds.clear();
    p.game->DoShovelSounds();
    EXPECT_TRUE(p.heard->shots().empty());
}

// The first player keeps the static instance and the later one lives on unregistered, with no
// destruction requested even after a frame. The lobby's link service differs here, as a second one
// of those removes its own object.
TEST(SoundPlayers, FirstPlayerStaysRegisteredAndASecondIsKept) {
    Players p;
    auto& second = p.rt.CreateObject("EsmPlayer2").AddComponent<EsmPlayer>();
    p.rt.Tick(1.0 / 60);
    EXPECT_EQ(EsmPlayer::instance.Get(), p.lobby);
    EXPECT_FALSE(second.gameObject().destroyRequested());
    EXPECT_EQ(GameEsmPlayer::instance.Get(), p.game);
}

}  // namespace
