#include "game/hero/CameraShaker.h"

#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace dw {

void CameraShaker::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void CameraShaker::ShakePosition(float duration, float strength, int vibrato, float randomness) {
    engine::GameObject* holder = tr.Get();
    if (!holder) {
        return;
    }
    auto& tweens = engine::TweenManager::Of(runtime());
    engine::Transform& t = holder->transform();
    if (tweens.IsTweening(t)) {
        // The cut-off shake would leave the holder where it stood; the new
        // one shakes about the old rest point instead, so no offset builds up.
        tweens.Kill(t, false);
        t.SetLocalPosition(restPosition_);
    } else {
        restPosition_ = t.localPosition();
    }
    tweens.ShakePosition(t, duration, strength, vibrato, randomness, true);
}

void CameraShaker::ShakeRotation(float duration, float strength, int vibrato, float randomness) {
    engine::GameObject* holder = tr.Get();
    if (!holder) {
        return;
    }
    auto& tweens = engine::TweenManager::Of(runtime());
    engine::Transform& t = holder->transform();
    if (tweens.IsTweening(t)) {
        tweens.Kill(t, false);
        t.SetLocalEulerAngles(restRotation_);
    } else {
        restRotation_ = t.localEulerAngles();
    }
    tweens.ShakeRotation(t, duration, strength, vibrato, randomness, true);
}

}  // namespace dw
