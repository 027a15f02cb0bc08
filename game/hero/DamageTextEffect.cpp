/*
 * Tweens the object up from its current height by a random distance and time on each enable.
 */
#include "game/hero/DamageTextEffect.h"

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace dw {

void DamageTextEffect::OnEnable() {
    DoEffect();
}

void DamageTextEffect::DoEffect() {
    auto& tweens = engine::TweenManager::Of(runtime());
    // The old tween is ended before the height is read below, so two rises don't pull on y at
    // once.
    tweens.Kill(transform(), true);
    const float seconds = engine::Random::Range(0.3f, 0.5f);
    const float y = transform().position().y;
    const float height = engine::Random::Range(y + 1, y + 3);
    tweens.MoveY(transform(), height, seconds).SetEase(engine::Ease::InOutBack);
}

}  // namespace dw
