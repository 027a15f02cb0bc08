/*
 * Drives the hero's animator and art from step directions. The dig and attack calls take their
 * state name from a table by direction, walk uses one fixed state, and all three go through Play,
 * which turns the art before it starts the state. PlayDead sets isDead, which nothing here clears;
 * from then on the walk, dig, attack, idle and speed calls return at once and can't replace the
 * death animation. Play and Mirror don't check the flag themselves.
 */
#include "game/hero/PlayerAnimController.h"

#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "game/hero/PlayerDecoManager.h"
#include "game/hero/PlayerStat.h"

namespace dw {
namespace {

using Dir = GameTag::Direction;

// One row of the direction table. Rows are found by the enum's number, so a new or reordered
// direction needs the same change in kStates.
struct DirectionStates {
    const char* dig;
    const char* attack;
    int mirror;  // 1 faces left, -1 right, 0 keeps the facing
};

// The step directions in GameTag::Direction order.
constexpr DirectionStates kStates[] = {
    {"DigNext", "AttackNext", 1},               // Left
    {"DigNext", "AttackNext", -1},              // Right
    {"DigTop", "AttackTop", 0},                 // Up
    {"DigBottom", "AttackBottom", 0},           // Down
    {"DigBottomNext", "AttackBottomNext", 1},   // LeftDown
    {"DigBottomNext", "AttackBottomNext", -1},  // RightDown
    {"DigTopNext", "AttackTopNext", 1},         // LeftUp
    {"DigTopNext", "AttackTopNext", -1},        // RightUp
};

// Null for a value outside the table. Dig and attack then play nothing, while walk still plays
// without turning the art.
const DirectionStates* StatesOf(Dir dir) {
    const auto index = static_cast<std::size_t>(dir);
    return index < std::size(kStates) ? &kStates[index] : nullptr;
}

}  // namespace

void PlayerAnimController::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    if (engine::Animator* a = animator.Get()) {
        a->SetSpeed(defaultSpeed);
        a->Play("Idle");
    }
    // The look is taken from the levels held now; a later level change shows only after another
    // SetPlayerImage call.
    if (const PlayerDecoManager* deco = PlayerDecoManager::instance.Get()) {
        SetPlayerImage(deco->GetAllSprite(PlayerStat::hpLv(), PlayerStat::strengthLv(),
                                          PlayerStat::powerLv()));
    }
}

void PlayerAnimController::Play(const char* state, GameTag::Direction dir) {
    Mirror(dir);
    if (engine::Animator* a = animator.Get()) {
        a->Play(state);
    }
}

void PlayerAnimController::Mirror(GameTag::Direction dir) {
    const DirectionStates* states = StatesOf(dir);
    engine::GameObject* art = playerTr.Get();
    // Up and down have a mirror of 0, so the hero keeps facing the side of the last sideways or
    // diagonal step.
    if (!states || states->mirror == 0 || !art) {
        return;
    }
    // The scale is set outright, not flipped from its current value, so repeated steps to one side
    // don't turn the art back and forth.
    art->transform().SetLocalScale({static_cast<float>(states->mirror), 1, 0});
}

void PlayerAnimController::PlayWalk(GameTag::Direction dir) {
    if (isDead) {
        return;
    }
    Play("Walk", dir);
}

void PlayerAnimController::PlayDig(GameTag::Direction dir) {
    if (isDead) {
        return;
    }
    if (const DirectionStates* states = StatesOf(dir)) {
        Play(states->dig, dir);
    }
}

void PlayerAnimController::PlayAttack(GameTag::Direction dir) {
    if (isDead) {
        return;
    }
    if (const DirectionStates* states = StatesOf(dir)) {
        Play(states->attack, dir);
    }
}

void PlayerAnimController::PlayIdle() {
    if (isDead) {
        return;
    }
    if (engine::Animator* a = animator.Get()) {
        a->Play("Idle");
    }
}

void PlayerAnimController::PlayDead() {
    // Only the first call acts; a repeat would restart the death animation.
    if (isDead) {
        return;
    }
    isDead = true;
    if (engine::Animator* a = animator.Get()) {
        // Death plays at normal speed, even when it comes during a speed-up.
        a->SetSpeed(1);
        a->Play("Dead");
    }
}

bool PlayerAnimController::IsDeadAnimRunning() const {
    const engine::Animator* a = animator.Get();
    // Without an animator this is false, so a caller waiting for the animation to end isn't held
    // up.
    return a && a->IsInState("Dead");
}

void PlayerAnimController::StartSpeedUp() {
    if (isDead) {
        return;
    }
    if (engine::Animator* a = animator.Get()) {
        a->SetSpeed(speedUpSpeed);
    }
}

void PlayerAnimController::StopSpeedUp() {
    if (isDead) {
        return;
    }
    if (engine::Animator* a = animator.Get()) {
        a->SetSpeed(defaultSpeed);
    }
}

void PlayerAnimController::SetPlayerImage(std::span<const std::string> images) {
    // Parts and names are paired by index up to the shorter list: with 6 parts and 4 names, the
    // last 2 parts keep their sprites.
    for (std::size_t k = 0; k < playerImages.size() && k < images.size(); ++k) {
        if (engine::SpriteRenderer* part = playerImages[k].Get()) {
            part->SetSprite(images[k]);
        }
    }
}

}  // namespace dw
