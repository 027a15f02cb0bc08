#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw::Quellan {

class CrossPromotion;

// Runs the library's screens at 60 frames a second and gives the game its
// own rate back 2 s after every time the promotion is hidden.
class TargetFrameControl : public engine::Component {
public:
    static constexpr float kReturnDelaySeconds = 2.0f;

    engine::Ref<CrossPromotion> crossPromotion;
    int gameTargetFrame = 0;

    void Awake() override;
    void Start() override;
    void returnFrameRate();
};

}  // namespace dw::Quellan
