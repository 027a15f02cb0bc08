/*
 * Moves the art holder along the strike axis with local tweens. Each pose kills the holder's
 * running tween before starting its own, so a lunge takes over from wherever the wind-up has got
 * to. Disabling puts the holder back at its local origin.
 */
#include "game/monsters/WalkerPose.h"

#include "engine/TweenManager.h"

namespace dw {

engine::Vec3 WalkerPose::StrikeAxis() const {
    const engine::Animator* anim = animator.Get();
    if (anim != nullptr && anim->currentStateName() == "AttackTop") {
        return {0, 1, 0};
    }
    if (anim != nullptr && anim->currentStateName() == "AttackBottom") {
        return {0, -1, 0};
    }
    return {-1, 0, 0};
}

void WalkerPose::PoseTo(float along, float seconds) {
    engine::GameObject* holder = art.Get();
    if (holder == nullptr) {
        return;
    }
    const engine::Vec3 axis = StrikeAxis();
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    tweens.Kill(holder->transform(), false);
    tweens.LocalMove(holder->transform(), {axis.x * along, axis.y * along, 0}, seconds);
}

void WalkerPose::WindUp() {
    // Negative, so the body moves against the strike: on the sideways axis (-1, 0, 0) it goes to x
    // = 0.18.
    PoseTo(-kDrawBack, windUpSeconds);
}

void WalkerPose::Lunge() {
    PoseTo(kLunge, kLungeSeconds);
}

void WalkerPose::Recover() {
    PoseTo(0, kRecoverSeconds);
}

void WalkerPose::OnDisable() {
    if (engine::GameObject* holder = art.Get()) {
        engine::TweenManager::Of(runtime()).Kill(holder->transform(), false);
        holder->transform().SetLocalPosition({0, 0, 0});
    }
}

}  // namespace dw
