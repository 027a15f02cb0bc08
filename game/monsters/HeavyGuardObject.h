#pragma once

#include <vector>

#include "engine/Math.h"
#include "game/world/GameTag.h"
#include "game/world/NoMobileObject.h"

namespace dw {

class BalanceManager;
class GameEsmPlayer;

// What the middle bosses and bosses do alike, staged or endless: armed on
// activation, they strike from their kind's trigger cells, show hits as
// heavy monsters do, and at death come apart, leave the map and cry out.
// Each kind names its own type, offset and sounds.
class HeavyGuardObject : public NoMobileObject {
public:
    // A sound of the game's player, heard where the monster stands.
    using Sound = void (GameEsmPlayer::*)(engine::Vec3);

    void Init() override;
    void AttackAnim() override;
    void DoCounterAttack(float damageTaken, bool isCritical, bool isSubHit,
                         bool isInstantKill) override;
    void Die() override;

protected:
    // attackSound: the kinds whose attack states call DoAttackSound.
    HeavyGuardObject(GameTag::UnitType kind, engine::Vec2 offset, Sound deathSound,
                     Sound attackSound = nullptr);

    // Added once to the placed position (world units).
    engine::Vec2 offset() const { return offset_; }

    // The staged kinds' set-up: side shots refused, then scaled for the
    // stage from the named tables of the balance values, a full bar and the
    // move by the offset.
    void SetUpStaged(std::vector<float> BalanceManager::*powers,
                     std::vector<float> BalanceManager::*hps);
    // The second step of dying; the staged map's by default.
    virtual void LeaveMap();
    // The body of the kinds' DoAttackSound.
    void PlayAttackSound();

private:
    GameTag::UnitType kind_;
    engine::Vec2 offset_;
    Sound deathSound_;
    Sound attackSound_;
};

}  // namespace dw
