#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/world/GameTag.h"

namespace dw {

// The hero's animation: the walk, dig or attack state for each step
// direction, mirrored for steps to the right, faster while invincible, and
// the death, after which every request is refused. Dresses the hero's eight
// part sprites for the saved levels at creation (PlayerDecoManager and the
// levels must be there before it).
class PlayerAnimController : public engine::Component {
public:
    inline static engine::Ref<PlayerAnimController> instance;

    static constexpr float defaultSpeed = 3.0f;
    static constexpr float speedUpSpeed = 3.6000001f;

    // Scene data: the animator, the art root whose horizontal scale mirrors
    // the hero, and the part renderers in GameTag::Body order.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> playerTr;
    std::array<engine::Ref<engine::SpriteRenderer>, 8> playerImages;
    // Set by PlayDead, never cleared in the scene.
    bool isDead = false;

    void PlayWalk(GameTag::Direction dir);
    void PlayDig(GameTag::Direction dir);
    void PlayAttack(GameTag::Direction dir);
    void PlayIdle();
    void PlayDead();
    // True while "Dead" is the animator's current state.
    bool IsDeadAnimRunning() const;
    void StartSpeedUp();
    void StopSpeedUp();
    // Renderer k shows sprite k.
    void SetPlayerImage(std::span<const std::string> images);

    void Awake() override;

private:
    void Play(const char* state, GameTag::Direction dir);
    void Mirror(GameTag::Direction dir);
};

}  // namespace dw
