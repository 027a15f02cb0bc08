#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// A blinking mark on a stone plate: while enabled it fades out, fades back
// in a little faster, and starts over.
class StonePlateBlinker : public engine::Component {
public:
    static constexpr float kFadeOutSeconds = 1.0f;
    static constexpr float kFadeInSeconds = 0.9f;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> sr;

    void OnEnable() override;
    // A loop left running would stack with the next enable's own.
    void OnDisable() override;
};

}  // namespace dw
