/*
 * Runs position and rotation shakes as tweens on one holder object, with a slot per kind that
 * remembers the running tween and the rest pose. Both public calls go through Start, which undoes
 * a running shake of the same kind before it starts the new one.
 */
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
    Start(kPosition, duration, strength, vibrato, randomness);
}

void CameraShaker::ShakeRotation(float duration, float strength, int vibrato, float randomness) {
    Start(kRotation, duration, strength, vibrato, randomness);
}

void CameraShaker::Start(Kind kind, float duration, float strength, int vibrato, float randomness) {
    engine::GameObject* holder = tr.Get();
    if (!holder) {
        return;
    }
    engine::Transform& t = holder->transform();
    Shake& shake = shakes_[kind];
    // The slot holds a weak pointer, so a tween that has already been released counts as not
    // running.
    if (const auto running = shake.running.lock(); running && running->isActive()) {
        // The cut-off shake would leave the holder where it stood; the new
        // one shakes about the old rest pose instead, so no offset builds up.
        running->Kill(false);
        if (kind == kPosition) {
            t.SetLocalPosition(shake.rest);
        } else {
            t.SetLocalEulerAngles(shake.rest);
        }
    } else {
        // Read only while no shake of this kind is active; reading it in mid-shake would store a
        // displaced pose as the rest.
        shake.rest = kind == kPosition ? t.localPosition() : t.localEulerAngles();
    }
    auto& tweens = engine::TweenManager::Of(runtime());
    engine::Tween& started =
        kind == kPosition ? tweens.ShakePosition(t, duration, strength, vibrato, randomness, true)
                          : tweens.ShakeRotation(t, duration, strength, vibrato, randomness, true);
    shake.running = started.weak_from_this();
}

}  // namespace dw
