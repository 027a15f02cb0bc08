/*
 * Takes one projectile through a launch. Run stores the launch values and starts RunWarning, which
 * waits and then calls the subclass's Move; Travel tweens the object to its target, and the
 * tween's end calls Impact. Impact starts the short hit window and the longer wait before the
 * return to the pool side by side. Init finds the trigger that the hit window switches, so it has
 * to come before the first launch.
 */
#include "game/monsters/BossObstacle.h"

#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/hero/PlayerHeath.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {
namespace {

void Show(const engine::Ref<engine::GameObject>& part, bool on) {
    if (engine::GameObject* object = part.Get()) {
        object->SetActive(on);
    }
}

}  // namespace

void BossObstacle::Awake() {
    Init();
}

void BossObstacle::Init() {
    delayTime2Die = 1;
    warningTime = 1;
    delayTime2Hit = 0.1f;
    if (engine::CircleCollider2D* own = gameObject().GetComponent<engine::CircleCollider2D>()) {
        circleCollider = own->RefTo(own);
    }
    warningTimer = engine::WaitForSeconds(warningTime);
    delay2HitTimer = engine::WaitForSeconds(delayTime2Hit);
    delay2DieTimer = engine::WaitForSeconds(delayTime2Die);
    Show(brokenEffect, false);
    Show(body, true);
    Show(warning, false);
    SetHitArea(false);
}

void BossObstacle::Run(engine::Vec2 start, engine::Vec2 end, float travelSeconds, float hitDamage,
                       StageBossSubAttackData::Color32 tint) {
    startPos = start;
    endPos = end;
    speed = travelSeconds;
    damage = hitDamage;
    color = tint;
    SetColor();
    StartRoutine(kRunWarningRoutine, RunWarning());
}

void BossObstacle::SetColor() {
    // The bytes 0 to 255 become the 0 to 1 range of an engine colour: 51 gives 0.2 and 255 gives
    // 1.
    const engine::Color tint{
        static_cast<float>(color.r) / 255.0f, static_cast<float>(color.g) / 255.0f,
        static_cast<float>(color.b) / 255.0f, static_cast<float>(color.a) / 255.0f};
    for (const engine::Ref<engine::ParticleSystem>& ps : psList) {
        if (engine::ParticleSystem* particles = ps.Get()) {
            particles->startColor = tint;
        }
    }
}

void BossObstacle::Do4Trigger(engine::Collider2D& other) {
    if (!other.CompareTag(kPlayerTag)) {
        return;
    }
    // No warning flash and no hurt sound for projectiles: the explosion is
    // warning enough.
    if (PlayerHeath* health = PlayerHeath::instance.Get()) {
        health->MinusHp(damage, true);
    }
}

void BossObstacle::OnTriggerEnter2D(engine::Collider2D& other) {
    Do4Trigger(other);
}

void BossObstacle::OnDisable() {
    // The tween's completion calls Impact on this object, so a copy hidden in mid-flight must not
    // keep its tween, and the trigger must not still be on when the copy is shown again.
    engine::TweenManager::Of(runtime()).Kill(transform());
    SetHitArea(false);
}

void BossObstacle::SetHitArea(bool on) {
    if (engine::CircleCollider2D* area = circleCollider.Get()) {
        area->SetEnabled(on);
    }
}

void BossObstacle::Travel() {
    // With the trigger off, the projectile can pass over the hero in flight without hurting him;
    // only DelayHit turns it on.
    SetHitArea(false);
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    tweens.Kill(transform());
    tweens.Move(transform(), {endPos.x, endPos.y, 0}, speed).OnComplete([this] { Impact(); });
}

void BossObstacle::Impact() {
    ShakeOnImpact();
    Show(body, false);
    Show(brokenEffect, true);
    // Both waits begin at the impact: with Init's values the trigger closes after 0.1 s, well
    // before Delay2Die gives the object back at 1 s.
    StartRoutine(kDelay2DieRoutine, Delay2Die());
    StartRoutine(kDelayHitRoutine, DelayHit());
    PlayImpactSound();
}

engine::Routine BossObstacle::RunWarning() {
    transform().SetPosition({startPos.x, startPos.y, 0});
    if (engine::GameObject* marker = warning.Get()) {
        // Set after the projectile's own position, so that even a marker parented to it would end
        // up on the target.
        marker->transform().SetPosition({endPos.x, endPos.y, 0});
        marker->SetActive(true);
    }
    if (ShowsBodyWhileWarning()) {
        Show(body, true);
    }
    co_await warningTimer;
    Show(warning, false);
    Move();
}

engine::Routine BossObstacle::DelayHit() {
    SetHitArea(true);
    co_await delay2HitTimer;
    SetHitArea(false);
}

engine::Routine BossObstacle::Delay2Die() {
    co_await delay2DieTimer;
    Show(brokenEffect, false);
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Disspawn(gameObject());
    }
}

}  // namespace dw
