/*
 * Tweens each given sprite to the hit colour and, unless the hit is an instant kill, starts a
 * second tween back to the default colour when the first completes. Empty references are skipped.
 */
#include "game/hero/HitEffect.h"

#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/TweenManager.h"

namespace dw {

void HitEffect::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void HitEffect::Show(std::span<const engine::Ref<engine::SpriteRenderer>> spList,
                     bool isInstantKill) {
    auto& tweens = engine::TweenManager::Of(runtime());
    for (const auto& ref : spList) {
        engine::SpriteRenderer* sprite = ref.Get();
        if (!sprite) {
            continue;
        }
        engine::Tween& flash = tweens.ColorTo(*sprite, hitColor, hitEffectDuration);
        if (!isInstantKill) {
            // A dying unit keeps the hit colour.
            const engine::Color back = defaultColor;
            // The colour is captured by value, so the return uses defaultColor as it was at the
            // hit.
            flash.OnComplete(
                [sprite, back, &tweens] { tweens.ColorTo(*sprite, back, hitEffectDuration); });
        }
    }
}

}  // namespace dw
