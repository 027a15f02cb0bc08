/*
 * Sends the icons of a pooled effect to their targets with tweens and hands the effect back to its
 * pool when one lands. FlyIcons starts the flights, and each completion callback calls
 * ReturnToPool, which ignores landings after the object has gone inactive.
 */
#include "game/shop/BuyEffect.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

void BuyEffect::FlyIcons() {
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    for (std::size_t i = 0; i < imageTrs.size(); ++i) {
        engine::Transform* group = imageTrs[i].Get();
        engine::Transform* target = i < endPosTrs.size() ? endPosTrs[i].Get() : nullptr;
        if (group == nullptr) {
            continue;
        }
        for (engine::Transform* icon : group->children()) {
            // The first landing returns the effect while other icons may still be flying, so a
            // leftover tween is stopped before the icon is placed again.
            tweens.Kill(*icon);
            icon->SetPosition({engine::Random::Range(-kSpread, kSpread),
                               engine::Random::Range(-kSpread, kSpread), 0});
            // Without a target the icon moves to where it already is: it stays put, yet the tween
            // still completes and returns the effect.
            const engine::Vec3 end = target ? target->position() : icon->position();
            tweens.Move(*icon, end, moveDuration)
                .SetEase(engine::Ease::InQuart)
                .OnComplete([self = RefTo(this)] {
                    if (BuyEffect* effect = self.Get()) {
                        effect->ReturnToPool();
                    }
                });
        }
    }
}

void BuyEffect::ReturnToPool() {
    if (!gameObject().activeSelf()) {
        return;
    }
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->Disspawn(gameObject());
    }
}

}  // namespace dw
