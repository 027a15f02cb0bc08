/*
 * Flashes the overlay with two chained tweens: StartWarn's completion calls StopWarn, so a full
 * flash takes 0.3 + 0.3 = 0.6 s, and the link ties the first tween to this component, which its
 * callback captures.
 */
#include "game/hero/WarningEffect.h"

#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/TweenManager.h"

namespace dw {

void WarningEffect::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void WarningEffect::StartWarn() {
    engine::Image* overlay = sr.Get();
    if (!overlay) {
        return;
    }
    engine::TweenManager::Of(runtime())
        .ColorTo(*overlay, endColor, duration)
        .SetLink(*this)
        .OnComplete([this] { StopWarn(); });
}

void WarningEffect::StopWarn() {
    if (engine::Image* overlay = sr.Get()) {
        engine::TweenManager::Of(runtime()).ColorTo(*overlay, startColor, duration);
    }
}

}  // namespace dw
