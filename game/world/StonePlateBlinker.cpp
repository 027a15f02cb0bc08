/*
 * Starts the sprite's repeating fade at each enable and kills its tweens at disable, skipping the
 * kill without a sprite.
 */
#include "game/world/StonePlateBlinker.h"

#include "engine/TweenManager.h"
#include "game/shell/SpriteBlink.h"

namespace dw {

void StonePlateBlinker::OnEnable() {
    SpriteBlink::Start(sr.Get(), {0, kFadeOutSeconds}, {1, kFadeInSeconds});
}

void StonePlateBlinker::OnDisable() {
    if (engine::SpriteRenderer* sprite = sr.Get()) {
        engine::TweenManager::Of(runtime()).Kill(*sprite);
    }
}

}  // namespace dw
