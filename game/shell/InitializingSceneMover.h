#pragma once

#include "engine/Component.h"

namespace dw {

// The boot scene's only job: load the lobby at its first frame, replacing
// the boot scene.
class InitializingSceneMover : public engine::Component {
public:
    static constexpr int kLobbyScene = 1;

    void Start() override;
};

}  // namespace dw
