#pragma once

#include "engine/Component.h"

namespace dw {

// Fixes the frame pacing before the first frame: no vertical sync and a
// target of 60 frames a second.
class GameConfig : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    void Start() override;
};

}  // namespace dw
