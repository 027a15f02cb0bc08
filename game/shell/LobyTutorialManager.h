#pragma once

#include "engine/Ref.h"
#include "game/shell/TutorialManager.h"

namespace dw {

// The lobby tutorial: run once per install, from the pyramid through the
// tutorial map to the lobby's shops; its completion is saved as "Tutorial".
class LobyTutorialManager : public TutorialManager {
public:
    inline static engine::Ref<LobyTutorialManager> instance;
    // The shown step; kept across the trip to the tutorial map and back, not
    // saved: a new run starts the tutorial again from the first step.
    inline static int currentActionNum = 0;

    // Whether the tutorial was completed on this install: "Tutorial" saved
    // as a bool. A value of another type counts as absent.
    static bool IsCompleted();

    void InitOnce() override;
    void DoNext() override;
    // Shows the current step while the tutorial runs; otherwise nothing.
    void StartTutorial();
};

}  // namespace dw
