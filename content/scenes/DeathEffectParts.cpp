/*
 * Builds the feedback for a kill: one manager for bodies that break apart and one for the marks
 * drawn over the victim. The marks are templates, each a function that dresses a new object with a
 * sprite and an effect component, and AddDeathEffects hands both to the mark manager.
 */
#include "content/scenes/DeathEffectParts.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "game/hero/DeadAnimManager.h"
#include "game/hero/HeadShotEffect.h"
#include "game/hero/PenetrateEffect.h"
#include "game/hero/PlayerSubAnimManager.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw::scenes {
namespace {

// Over the units (0) and the hero (20), under the floating numbers (60).
constexpr int kMarkOrder = 30;

}  // namespace

engine::Template SlashEffectTemplate() {
    // The false is the active flag, so a copy is built inactive.
    return {"SlashEffect", false, [](engine::GameObject& copy) {
                auto& sr = copy.AddComponent<engine::SpriteRenderer>();
                sr.SetSprite("Slash");
                sr.sortingOrder = kMarkOrder;
                // Drawn across the monster, as a blade's cut.
                copy.transform().SetLocalEulerAngles({0, 0, 30});
                copy.AddComponent<PenetrateEffect>();
            }};
}

engine::Template HeadShotEffectTemplate() {
    return {"HeadShotEffect", false, [](engine::GameObject& copy) {
                auto& sr = copy.AddComponent<engine::SpriteRenderer>();
                sr.SetSprite("HeadShot");
                sr.sortingOrder = kMarkOrder;
                copy.AddComponent<HeadShotEffect>();
            }};
}

void AddDeathEffects(engine::Runtime& rt) {
    // A pool manager the scene already has is reused; creating another unconditionally would leave
    // the scene with two.
    if (rt.FindObjectOfType<ObjectPoolingManager>(true) == nullptr) {
        rt.CreateObject("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();
    }
    rt.CreateObject("DeadAnimManager").AddComponent<DeadAnimManager>();
    auto& marks = rt.CreateObject("PlayerSubAnimManager").AddComponent<PlayerSubAnimManager>();
    // The manager receives recipes, not objects; no mark is built here.
    marks.slashEffectPrefab = SlashEffectTemplate();
    marks.headShotPrefab = HeadShotEffectTemplate();
}

}  // namespace dw::scenes
