#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace dw {

// The floating damage number over a hit unit: normal, critical or
// "HEAD SHOT". Pooled under "AttackTextEffect" (20 copies, made at creation);
// when all are on screen a number is simply not shown.
class AttackText : public engine::Component {
public:
    inline static engine::Ref<AttackText> instance;

    static constexpr int kPoolSize = 20;

    // Scene data: the floating text; it carries a PopUpTextMover.
    engine::Template attackTextEffectPrefab;
    // 8-bit (255, 176, 6, 255).
    engine::Color criticalColor{1, 176.0f / 255.0f, 6.0f / 255.0f, 1};

    // spawnPos: the unit's world point; the number starts within 0.1 across
    // and 0.3 up and down of it.
    void Show(engine::Vec2 spawnPos, float damage, bool isCritical, bool isInstantKill);

    void Awake() override;
};

}  // namespace dw
