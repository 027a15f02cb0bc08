#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dw {

// The screen's colour flash when something attacks the hero, whether or not
// the hit then hurts (evasion, invincibility).
class WarningEffect : public engine::Component {
public:
    inline static engine::Ref<WarningEffect> instance;

    // Each half of the flash, in seconds.
    static constexpr float duration = 0.3f;

    // Scene data: the overlay covering the screen, its rest colour and its
    // warning colour.
    engine::Ref<engine::Image> sr;
    engine::Color startColor = engine::Color::clear();
    engine::Color endColor{1, 0, 0, 0.35f};

    // To the warning colour, then back. A new flash during one adds a colour
    // tween without stopping the first.
    void StartWarn();
    void StopWarn();

    void Awake() override;
};

}  // namespace dw
