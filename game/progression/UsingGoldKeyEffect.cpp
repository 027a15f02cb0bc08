/*
 * Restarts the key's rise and fade from the hero's position whenever the object is enabled, then
 * switches the object off.
 */
#include "game/progression/UsingGoldKeyEffect.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace dw {

void UsingGoldKeyEffect::DoEffect() {
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    // Tweens left from an earlier play would pull against the new ones, so they end before colour
    // and position are reset.
    tweens.Kill(transform());
    engine::SpriteRenderer* sprite = sr.Get();
    if (sprite) {
        tweens.Kill(*sprite);
        sprite->SetColor(startColor);
    }
    float startY = transform().position().y;
    if (engine::GameObject* player = playerTr.Get()) {
        transform().SetPosition(player->transform().position());
        startY = player->transform().position().y;
    } else {
        engine::Log::Warning("effects", "key effect without a hero; it rises where it stands");
    }
    // The callback holds a reference, not a pointer, because the object may be gone after 1.7
    // seconds.
    engine::Ref<engine::GameObject> self = gameObject().ref();
    // From a hero at y 3 the key ends at 5.2.
    tweens.MoveY(transform(), startY + kRiseHeight, kRiseDuration).OnComplete([self] {
        if (engine::GameObject* o = self.Get()) {
            o->SetActive(false);
        }
    });
    // Outlasts the rise on purpose: the key hides before it is fully clear.
    if (sprite) {
        tweens.ColorTo(*sprite, endColor, kFadeDuration);
    }
}

}  // namespace dw
