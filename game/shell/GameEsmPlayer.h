#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dw {

// The game scenes' effect sounds, one operation per sound. Operations
// without a position are heard at the main camera; those with one at the
// unit's x and y on the cameras' depth plane. Muting effects deactivates
// this player's own object, which silences every operation.
class GameEsmPlayer : public engine::Component {
public:
    // The first player created wins; a second one in the same scene is
    // neither registered nor destroyed.
    inline static engine::Ref<GameEsmPlayer> instance;

    // Clip names (scene data).
    std::string buttonClickSound;
    std::vector<std::string> shovelSounds;  // one is drawn per dig
    std::string attackSound;
    std::string underAttackSound;
    std::string attackPetSound;
    std::string bossBreathSound;
    std::string bossSpearSound;
    std::string bossFireBallSound;
    std::string bossFireBallHitSound;
    std::string bossMeteorHitSound;
    std::string boxOpenSound;
    std::string boxLockSound;
    std::string moneyGettingSound;
    std::string golemAttackSound;
    std::string healSound;
    std::string skeletonMoveSound;
    std::string skeletonDeadSound;
    std::string trapSound;
    std::string arrowTrapSound;
    std::string fireTrapSound;
    std::string waterSpringSound;
    std::string zombieSound;
    std::string zombieDeadSound;
    std::string popUpSound;
    std::string popUpXSound;

    // This player's own object, taken when it is created.
    engine::Ref<engine::GameObject> thisPlayer;

    void buttonClick();
    void DoShovelSounds();
    void DoAttackSounds();
    void DoUnderAttackSounds();
    void DoAttackPetSounds();
    void BossBreathSounds(engine::Vec3 position);
    void BossSpearSounds(engine::Vec3 position);
    void BossFireBallSounds(engine::Vec3 position);
    void BossFireBallHitSounds(engine::Vec3 position);
    void BossMeteorHitSounds(engine::Vec3 position);
    void BoxOpenSounds();
    void BoxLockSounds();
    void MoneyGettingSounds();
    void golemAttackSounds(engine::Vec3 position);
    void DoHealSounds();                             // volume 0.5
    void SkeletonMoveSounds(engine::Vec3 position);  // volume 0.5
    void SkeletonDeadSounds(engine::Vec3 position);  // volume 0.5
    void DoTrapSounds(engine::Vec3 position);
    void DoArrowTrapSounds(engine::Vec3 position);
    void DoFireTrapSounds(engine::Vec3 position);
    void DoWaterSpringSounds(engine::Vec3 position);
    void DoZombieSounds(engine::Vec3 position);    // volume 0.7
    void zombieDeadSounds(engine::Vec3 position);  // volume 0.5
    void DoPopUpSound();
    void DoPopUpXSound();

    void Awake() override;

private:
    bool Heard() const;
    void PlayAtCamera(const std::string& clip, float volume) const;
    void PlayAt(const std::string& clip, engine::Vec3 position, float volume) const;
};

}  // namespace dw
