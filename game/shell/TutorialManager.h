#pragma once

#include "engine/Component.h"

namespace dw {

// Base of the lobby and in-game tutorial managers. The static flag is what
// the rest of the game asks: whether a tutorial is running, which the lobby
// tutorial manager sets when it is created (true while the saved key
// "Tutorial" is absent) and clears when its last step is done.
class TutorialManager : public engine::Component {
public:
    // False until a lobby tutorial manager sets it.
    inline static bool isOn = false;

    ~TutorialManager() override;
};

}  // namespace dw
