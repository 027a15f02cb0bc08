#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace dw {

// On the pooled head-shot mark shown at an instant kill: each time the copy is
// shown it waits `timer` and goes back to its pool.
class HeadShotEffect : public engine::Component {
public:
    static constexpr double kSeconds = 2;

    // Made once with the copy and reused at every showing.
    engine::WaitForSeconds timer{kSeconds};

    engine::Routine Run();

    void OnEnable() override;
};

}  // namespace dw
