#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace dw::Quellan::Tween {

// An endless spinner: turns its object by rotationSpeed degrees about z
// every frame (not scaled by frame time) while enabled by enableRotation.
class RotateTween : public engine::Component {
public:
    float rotationSpeed = 0;
    engine::Ref<engine::Image> image;

    void Awake() override;
    // True: spins and shows the image opaque white; false: stops and makes it
    // fully transparent.
    void enableRotation(bool isEnable);

private:
    engine::Routine Rotate();
};

}  // namespace dw::Quellan::Tween
