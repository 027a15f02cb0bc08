#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace dw {

// On a pooled mark: each time the copy is shown it waits `timer` and goes
// back to its pool (or is only hidden when there is no pool manager).
class TimedPoolEffect : public engine::Component {
public:
    // Made once with the copy and reused at every showing.
    engine::WaitForSeconds timer;

    engine::Routine Run();

    void OnEnable() override;

protected:
    explicit TimedPoolEffect(double seconds) : timer{seconds} {}
};

}  // namespace dw
