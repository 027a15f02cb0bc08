#pragma once

#include "engine/Ref.h"
#include "game/shell/TutorialManager.h"

namespace dw {

// The tutorial of the first game, on the tutorial map while the lobby
// tutorial runs: ten steps, from the first moves to the stone plate.
class InGameTutorialManager : public TutorialManager {
public:
    inline static engine::Ref<InGameTutorialManager> instance;
    // The shown step; never reset during a run, so a game entered again
    // while the tutorial runs shows the step it stopped at.
    inline static int currentActionNum = 0;

    void InitOnce() override;
    void DoNext() override;
};

}  // namespace dw
