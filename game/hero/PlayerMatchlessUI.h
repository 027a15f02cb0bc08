#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace dw {

// The invincibility bar: remaining time over the duration; empty at rest.
class PlayerMatchlessUI : public engine::Component {
public:
    inline static engine::Ref<PlayerMatchlessUI> instance;

    // Scene data.
    engine::Ref<engine::Image> matchlessBar;

    void DrawGauge(float current, float max);

    void Awake() override;
};

}  // namespace dw
