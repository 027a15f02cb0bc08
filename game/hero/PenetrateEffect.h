#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace dw {

// On the pooled slash mark shown at a penetrating side shot: each time the copy is
// shown it waits `timer` and goes back to its pool.
class PenetrateEffect : public engine::Component {
public:
    static constexpr double kSeconds = 1;

    // Made once with the copy and reused at every showing.
    engine::WaitForSeconds timer{kSeconds};

    engine::Routine Run();

    void OnEnable() override;
};

}  // namespace dw
