#pragma once

#include <span>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// The short colour flash of a hit unit's sprites.
class HitEffect : public engine::Component {
public:
    inline static engine::Ref<HitEffect> instance;

    // Each half of the flash, in seconds.
    static constexpr float hitEffectDuration = 0.09f;

    // Scene data: the flash colour and the colour a sprite returns to.
    engine::Color hitColor{1, 0.35f, 0.35f, 1};
    engine::Color defaultColor = engine::Color::white();

    // To hitColor and back; on an instant kill the sprites keep hitColor.
    void Show(std::span<const engine::Ref<engine::SpriteRenderer>> spList, bool isInstantKill);

    void Awake() override;
};

}  // namespace dw
