#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace dw {

// The floating number over the hero: damage, healing, or "MISS" for a damage
// of exactly 0. Pooled under "HitTextEffect" (15 copies unless the hero's
// health made that pool first).
class HitText : public engine::Component {
public:
    inline static engine::Ref<HitText> instance;

    static constexpr int kPoolSize = 15;

    // Scene data: the floating text; it carries a PopUpTextMover.
    engine::Template hitTextEffectPrefab;

    void Show(engine::Vec2 spawnPos, float damage, engine::Color color);

    void Awake() override;
};

}  // namespace dw
