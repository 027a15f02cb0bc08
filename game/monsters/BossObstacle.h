#pragma once

#include <vector>

#include "engine/CircleCollider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/monsters/StageBossSubAttackData.h"

namespace dw {

// A pooled projectile of the boss volleys. One life per launch: a warning
// marker on the target for 1 s, the travel, the impact with a shake and a
// sound, a 0.1 s trigger window that hurts the hero, 1 s of explosion, and
// back to the pool. Unlike the grid hazards it finds the hero through its
// circle trigger: a collider entering it whose object is tagged "Player".
class BossObstacle : public engine::Component {
public:
    // Found on the projectile's own object at set-up; on only during the
    // hit window.
    engine::Ref<engine::CircleCollider2D> circleCollider;
    // Scene data: the visible projectile, the explosion, the target marker
    // and the particles tinted with the volley's colour.
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> brokenEffect;
    engine::Ref<engine::GameObject> warning;
    std::vector<engine::Ref<engine::ParticleSystem>> psList;

    float warningTime = 1;
    engine::WaitForSeconds warningTimer{1};
    float delayTime2Hit = 0.1f;
    engine::WaitForSeconds delay2HitTimer{0.1};
    float delayTime2Die = 1;
    engine::WaitForSeconds delay2DieTimer{1};

    // The current launch: world points, travel time in seconds, damage of a
    // hit and tint. A launch keeps them whatever later volleys store.
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    float speed = 0;
    float damage = 0;
    StageBossSubAttackData::Color32 color;

    static constexpr const char* kRunWarningRoutine = "RunWarning";
    static constexpr const char* kDelayHitRoutine = "DelayHit";
    static constexpr const char* kDelay2DieRoutine = "Delay2Die";
    static constexpr const char* kPlayerTag = "Player";

    // Set-up, once per copy, before its first launch.
    virtual void Init();
    // Launch, right after the copy was taken from its pool.
    virtual void Run(engine::Vec2 startPos, engine::Vec2 endPos, float speed, float damage,
                     StageBossSubAttackData::Color32 color);
    // A collider entered the trigger: the hero takes the damage.
    virtual void Do4Trigger(engine::Collider2D& other);
    void SetColor();

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // Whether the projectile hangs visible at its start during the warning.
    virtual bool ShowsBodyWhileWarning() const = 0;
    // Starts the travel; the kind's launch sound and look.
    virtual void Move() = 0;
    // The kind's camera shake and impact sound.
    virtual void ShakeOnImpact() = 0;
    virtual void PlayImpactSound() = 0;

    // Turns the trigger off and tweens the projectile onto its target,
    // arriving with the impact.
    void Travel();
    void SetHitArea(bool on);

private:
    void Impact();
    engine::Routine RunWarning();
    engine::Routine DelayHit();
    engine::Routine Delay2Die();
};

}  // namespace dw
