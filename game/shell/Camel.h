#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dw {

// The lobby's camel: it stands idle and starts a meal every `waitTime`
// seconds, whether or not the last meal has ended.
class Camel : public engine::Component {
public:
    // Scene data: plays the states "Idle" and "Eating".
    engine::Ref<engine::Animator> aniamtor;
    float waitTime = 0;

    // The "Eating" clip's closing animation event.
    void FinishEating();

    void Awake() override;

private:
    engine::Routine DoAnim();
};

}  // namespace dw
