#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace dw {

// The rising-picture effects of the gold keys and the relic box: each time
// it is enabled, the picture rises 3 units from the centre and the effect
// returns to its pool.
class RisingBuyEffect : public engine::Component {
public:
    static constexpr float kRise = 3;
    static constexpr float kSeconds = 0.9f;

    // Scene data: the picture.
    engine::Ref<engine::Transform> pictureTr;

    void OnEnable() override;
};

}  // namespace dw
