#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// The glow over a stone plate's effect: from its creation it breathes
// between opaque and faint for as long as its object lives.
class StonePlateGlowEffect : public engine::Component {
public:
    // The faint end of the breath and the seconds of each half.
    static constexpr float kFaintAlpha = 0.2f;
    static constexpr float kHalfSeconds = 0.5f;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> glowSr;

    void Awake() override;
};

}  // namespace dw
