#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// The spike of one part of the floor trap: drawn only while the part's
// animator plays its strike, so the player sees when the trap bites.
class TrapSpike : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> sr;

    static constexpr const char* kStrikeState = "Attack";

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace dw
