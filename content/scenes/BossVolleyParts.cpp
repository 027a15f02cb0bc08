/*
 * Builds the templates of the boss's two projectiles and equips a stage with its boss volleys.
 * AddBossVolleys looks up the table for the current stage, creates the pattern objects with their
 * projectile templates, and puts the table into a stage timer that starts switched off. A gate on
 * a separate object receives the timer and the codes of the bosses. Both projectiles come from one
 * shared template function and differ in component, name, sprite and body scale.
 */
#include "content/scenes/BossVolleyParts.h"

#include <optional>
#include <string>
#include <utility>

#include "content/BossVolleyTables.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ParticleRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/monsters/BossBall.h"
#include "game/monsters/BossBallPattern.h"
#include "game/monsters/BossMeteor.h"
#include "game/monsters/BossMeteorPattern.h"
#include "game/monsters/BossObstaclePattern.h"
#include "game/monsters/BossPatternWarningEffect.h"
#include "game/monsters/BossVolleyGate.h"
#include "game/monsters/Stage1BossSubAttack.h"
#include "game/monsters/Stage2BossSubAttack.h"
#include "game/monsters/Stage3BossSubAttack.h"
#include "game/monsters/Stage4BossSubAttack.h"
#include "game/monsters/Stage5BossSubAttack.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/StageManager.h"

namespace dw::scenes {
namespace {

// The marker lies on the floor under the hero; the projectiles and their
// explosions fly over everything on the map.
constexpr int kWarningOrder = 5;
constexpr int kProjectileOrder = 30;
// The hit area: with the hero's own circle of 0.6 it reaches him on the
// target cell only, never on a neighbour 1.68 away.
constexpr float kHitRadius = 0.7f;

// Adds a child that carries one sprite, so it moves with the parent. The scale is set on the child
// alone, which leaves the parent's collider at its own size however large the picture is.
engine::SpriteRenderer& AddLook(engine::GameObject& parent, const char* name, const char* sprite,
                                float scale, int order) {
    engine::GameObject& part = parent.runtime().CreateObject(name, &parent.transform());
    part.transform().SetLocalScale({scale, scale, 1});
    auto& sr = part.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.sortingOrder = order;
    return sr;
}

// The projectile type must offer the fields filled in at the end: circleCollider, body,
// brokenEffect, warning and psList.
template <class Projectile>
engine::Template ProjectileTemplate(const char* name, const char* sprite, float bodyScale) {
    // The lambda keeps the bare sprite pointer and runs whenever an object is built, so the string
    // must outlive the template; the callers pass literals.
    return {.name = name, .active = false, .build = [sprite, bodyScale](engine::GameObject& o) {
                auto& area = o.AddComponent<engine::CircleCollider2D>();
                // A trigger reports overlaps without pushing the hero aside. It starts disabled,
                // so a new projectile hits nothing until its collider is enabled.
                area.isTrigger = true;
                // Together with the hero's 0.6 this reaches 1.3, short of the 1.68 to the next
                // cell.
                area.radius = kHitRadius;
                area.SetEnabled(false);

                engine::SpriteRenderer& body =
                    AddLook(o, "body", sprite, bodyScale, kProjectileOrder);

                engine::SpriteRenderer& blast =
                    AddLook(o, "brokenEffect", "Explosion", 1, kProjectileOrder);
                auto& sparks = blast.gameObject().AddComponent<engine::ParticleSystem>();
                // Twelve sparks at speed 3 living 0.6 seconds fly about 1.8 units, a little more
                // than one cell, and are drawn one order above the explosion.
                sparks.burstCount = 12;
                sparks.startSpeed = 3;
                sparks.startLifetime = 0.6f;
                sparks.startSize = 0.25f;
                sparks.sortingOrder = kProjectileOrder + 1;
                blast.gameObject().AddComponent<engine::ParticleRenderer>();
                // The sparks sit on the same object as the explosion picture, so switching it on
                // brings up both.
                blast.gameObject().SetActive(false);

                // A cell-sized frame over the target, fading out over the
                // second of warning.
                engine::SpriteRenderer& marker =
                    AddLook(o, "warning", "Warning", Matrix::oneUnitSize * 0.9f, kWarningOrder);
                auto& fade = marker.gameObject().AddComponent<BossPatternWarningEffect>();
                // The effect fades the renderer of its own object, so the frame alone turns
                // transparent, not the projectile.
                fade.sr = marker.RefTo(&marker);
                marker.gameObject().SetActive(false);

                // Added last, when all the parts it refers to exist. Body, explosion and marker
                // are passed as whole objects, the collider and the sparks as components.
                auto& projectile = o.AddComponent<Projectile>();
                projectile.circleCollider = area.RefTo(&area);
                projectile.body = body.gameObject().ref();
                projectile.brokenEffect = blast.gameObject().ref();
                projectile.warning = marker.gameObject().ref();
                projectile.psList = {sparks.RefTo(&sparks)};
            }};
}

// Each stage has its own timer type. The default branch takes stage 5 and any other number that
// has a table, so a new stage with its own type needs a case here.
void AddStageTimer(engine::GameObject& object, int stage, StageBossSubAttackData table) {
    switch (stage) {
        case 1:
            object.AddComponent<Stage1BossSubAttack>(std::move(table));
            break;
        case 2:
            object.AddComponent<Stage2BossSubAttack>(std::move(table));
            break;
        case 3:
            object.AddComponent<Stage3BossSubAttack>(std::move(table));
            break;
        case 4:
            object.AddComponent<Stage4BossSubAttack>(std::move(table));
            break;
        default:
            object.AddComponent<Stage5BossSubAttack>(std::move(table));
            break;
    }
}

}  // namespace

engine::Template BossBallTemplate() {
    return ProjectileTemplate<BossBall>("BossBall", "FireBall", 1.8f);
}

// Drawn smaller than the ball, 1.4 against 1.8, but with the same hit area.
engine::Template BossMeteorTemplate() {
    return ProjectileTemplate<BossMeteor>("BossMeteor", "Meteor", 1.4f);
}

// Needs the infinity flag and the current stage to be set beforehand, as both are read once here.
// In infinity mode, or for a stage without a table, no object is created at all.
void AddBossVolleys(engine::Runtime& rt) {
    if (StageManager::isInfinityMode) {
        return;
    }
    const int stage = StageManager::currentStage();
    std::optional<StageBossSubAttackData> table = BossVolleyTables::ForStage(stage);
    if (!table) {
        return;
    }
    rt.CreateObject("BossObstaclePattern").AddComponent<BossObstaclePattern>();
    rt.CreateObject("BossBallPattern").AddComponent<BossBallPattern>().ballPrefab =
        BossBallTemplate();
    rt.CreateObject("BossMeteorPattern").AddComponent<BossMeteorPattern>().meteorPrefab =
        BossMeteorTemplate();

    // Quiet until the gate finds the boss awake.
    engine::GameObject& timer = rt.CreateObject("StageBossSubAttack");
    // The table is moved out, so it must not be read after this call.
    AddStageTimer(timer, stage, std::move(*table));
    timer.SetActive(false);

    // The gate needs an object of its own: placed on the timer's, it would be switched off along
    // with it and could not wake it.
    auto& gate = rt.CreateObject("BossVolleyGate").AddComponent<BossVolleyGate>();
    gate.volleys = timer.ref();
    using Kind = GameTag::UnitType;
    // All five bosses are listed whatever the stage, so the gate's list does not depend on the
    // stage number.
    for (const Kind boss : {Kind::Anubis, Kind::Osiris, Kind::Set, Kind::Sekhmet, Kind::La}) {
        gate.bossCodes.push_back(static_cast<int>(boss));
    }
}

}  // namespace dw::scenes
