/*
 * Makes the glow opaque, then fades it to 0.2 and back in an endless yoyo loop, one second per
 * full breath.
 */
#include "game/world/StonePlateGlowEffect.h"

#include "engine/Tween.h"
#include "engine/TweenManager.h"

namespace dw {

void StonePlateGlowEffect::Awake() {
    engine::SpriteRenderer* glow = glowSr.Get();
    if (glow == nullptr) {
        return;
    }
    glow->SetColor({1, 1, 1, 1});
    engine::TweenManager::Of(runtime())
        .Fade(*glow, kFaintAlpha, kHalfSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace dw
