#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// The glow over the lobby's pyramid entrance: the sprite dims to 0.15 alpha
// over 1 s and brightens back over 2 s, without end, from its creation.
class PyramidEnteranceEffect : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sr;

    void Awake() override;
};

}  // namespace dw
