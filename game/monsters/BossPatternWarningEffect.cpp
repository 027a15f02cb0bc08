/*
 * Restarts the sprite's fade at each enable; without a renderer it does nothing.
 */
#include "game/monsters/BossPatternWarningEffect.h"

#include "engine/TweenManager.h"

namespace dw {

void BossPatternWarningEffect::OnEnable() {
    DoAnim();
}

void BossPatternWarningEffect::DoAnim() {
    engine::SpriteRenderer* sprite = sr.Get();
    if (sprite == nullptr) {
        return;
    }
    sprite->SetColor(engine::Color::white());
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    // A fade left over from an earlier showing would otherwise compete with the new one.
    tweens.Kill(*sprite);
    tweens.ColorTo(*sprite, {1, 1, 1, 0}, 1.0f);
}

}  // namespace dw
