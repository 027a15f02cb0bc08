#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// Fits a camera's picture to one fixed aspect ratio, with black bars on the
// sides or above and below drawn by a shared background camera. The ratio
// is fixed once, when the component is created.
class AspectUtility : public engine::Component {
public:
    // Scene data: the wanted aspect as width and height, and the camera.
    int x = 9;
    int y = 16;
    engine::Ref<engine::Camera> cam;

    inline static float wantedAspectRatio = 0;
    // Made on demand, shared by every copy.
    inline static engine::Ref<engine::Camera> backgroundCam;

    void SetCamera();

    void Awake() override;
};

}  // namespace dw
