#pragma once

#include "engine/Component.h"

namespace dw {

// One step of a tutorial, on its own step object. The tutorial manager
// shows a step by activating that object and hides it by deactivating it;
// the engine's hooks turn that into the three step operations.
class TutorialAction : public engine::Component {
public:
    TutorialAction() = default;

    // Once, when the step object first becomes active (one-time look-ups).
    virtual void InitOnce() = 0;
    // Each time the step is shown: highlight, lock buttons, start waits.
    virtual void Init() = 0;
    // Each time the step is hidden, also when it is destroyed with the
    // tutorial: undo or finish what Init did.
    virtual void Reset() = 0;

    void Awake() final { InitOnce(); }
    void OnEnable() final { Init(); }
    void OnDisable() final { Reset(); }
};

}  // namespace dw
