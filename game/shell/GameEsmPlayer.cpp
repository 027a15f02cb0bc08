/*
 * Turns each named game sound into a call to SoundPoint, with the clip name taken from scene data
 * and the volume fixed here. Operations pass through PlayAtCamera or PlayAt, which ask Heard
 * first, so muting takes effect at the next call. Only the shovel sound differs: it draws one clip
 * from a list and makes the Heard test itself.
 */
#include "game/shell/GameEsmPlayer.h"

#include "engine/Random.h"
#include "engine/Singleton.h"
#include "game/shell/SoundPoint.h"

namespace dw {

// The object's Ref is taken whether or not the claim succeeds, so a player that isn't the
// registered instance can still answer Heard.
void GameEsmPlayer::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    thisPlayer = gameObject().ref();
}

// False before Awake has run, after the object is gone, and while it or a parent is inactive. The
// test is needed because a plain method call still works on a component whose object is inactive.
bool GameEsmPlayer::Heard() const {
    const engine::GameObject* self = thisPlayer.Get();
    return self && self->activeInHierarchy();
}

void GameEsmPlayer::PlayAtCamera(const std::string& clip, float volume) const {
    if (Heard()) {
        SoundPoint::PlayAtCamera(clip, volume);
    }
}

void GameEsmPlayer::PlayAt(const std::string& clip, engine::Vec3 position, float volume) const {
    if (Heard()) {
        SoundPoint::PlayAt(clip, position, volume);
    }
}

void GameEsmPlayer::buttonClick() {
    PlayAtCamera(buttonClickSound, 1);
}
// Leaves before the draw when muted, so a silent dig uses up no random number. The empty test
// guards the index below: with four clips the pick must lie between 0 and 3.
void GameEsmPlayer::DoShovelSounds() {
    if (!Heard() || shovelSounds.empty()) {
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(shovelSounds.size()));
    SoundPoint::PlayAtCamera(shovelSounds[static_cast<std::size_t>(pick)], 1);
}
void GameEsmPlayer::DoAttackSounds() {
    PlayAtCamera(attackSound, 1);
}
void GameEsmPlayer::DoUnderAttackSounds() {
    PlayAtCamera(underAttackSound, 1);
}
void GameEsmPlayer::DoAttackPetSounds() {
    PlayAtCamera(attackPetSound, 1);
}
void GameEsmPlayer::BossBreathSounds(engine::Vec3 position) {
    PlayAt(bossBreathSound, position, 1);
}
void GameEsmPlayer::BossSpearSounds(engine::Vec3 position) {
    PlayAt(bossSpearSound, position, 1);
}
void GameEsmPlayer::BossFireBallSounds(engine::Vec3 position) {
    PlayAt(bossFireBallSound, position, 1);
}
void GameEsmPlayer::BossFireBallHitSounds(engine::Vec3 position) {
    PlayAt(bossFireBallHitSound, position, 1);
}
void GameEsmPlayer::BossMeteorHitSounds(engine::Vec3 position) {
    PlayAt(bossMeteorHitSound, position, 1);
}
void GameEsmPlayer::BoxOpenSounds() {
    PlayAtCamera(boxOpenSound, 1);
}
void GameEsmPlayer::BoxLockSounds() {
    PlayAtCamera(boxLockSound, 1);
}
void GameEsmPlayer::MoneyGettingSounds() {
    PlayAtCamera(moneyGettingSound, 1);
}
void GameEsmPlayer::golemAttackSounds(engine::Vec3 position) {
    PlayAt(golemAttackSound, position, 1);
}
void GameEsmPlayer::DoHealSounds() {
    PlayAtCamera(healSound, 0.5f);
}
void GameEsmPlayer::SkeletonMoveSounds(engine::Vec3 position) {
    PlayAt(skeletonMoveSound, position, 0.5f);
}
void GameEsmPlayer::SkeletonDeadSounds(engine::Vec3 position) {
    PlayAt(skeletonDeadSound, position, 0.5f);
}
void GameEsmPlayer::DoTrapSounds(engine::Vec3 position) {
    PlayAt(trapSound, position, 1);
}
void GameEsmPlayer::DoArrowTrapSounds(engine::Vec3 position) {
    PlayAt(arrowTrapSound, position, 1);
}
void GameEsmPlayer::DoFireTrapSounds(engine::Vec3 position) {
    PlayAt(fireTrapSound, position, 1);
}
void GameEsmPlayer::DoWaterSpringSounds(engine::Vec3 position) {
    PlayAt(waterSpringSound, position, 1);
}
void GameEsmPlayer::DoZombieSounds(engine::Vec3 position) {
    PlayAt(zombieSound, position, 0.7f);
}
void GameEsmPlayer::zombieDeadSounds(engine::Vec3 position) {
    PlayAt(zombieDeadSound, position, 0.5f);
}
void GameEsmPlayer::DoPopUpSound() {
    PlayAtCamera(popUpSound, 1);
}
void GameEsmPlayer::DoPopUpXSound() {
    PlayAtCamera(popUpXSound, 1);
}

}  // namespace dw
