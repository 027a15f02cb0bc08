#pragma once

#include "engine/Component.h"

namespace dw {

// Makes a floating text rise with an overshoot each time it is enabled.
class DamageTextEffect : public engine::Component {
public:
    // Rises 1 to 3 units over 0.3 to 0.5 s with an in-out back ease.
    void DoEffect();

    void OnEnable() override;
};

}  // namespace dw
