#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace dw::Quellan::View {

// Fades a slide's pictures by their distance from the screen's centre:
// opaque within alphaMaxDistance, gone from alphaZeroDistance on, linear
// between. Runs every frame once started.
class OverlayCenterXAlphaMax : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> target;
    float alphaMaxDistance = 300;
    float alphaZeroDistance = 600;
    float fixedCenterX = 0;
    float centerX = 0;
    float distanceFromCenter = 0;

    void startFade();
    bool isAlphaZeroDistance() const { return distanceFromCenter >= alphaZeroDistance; }
    bool isAlphaMaxDistance() const { return distanceFromCenter <= alphaMaxDistance; }
    static float AlphaAt(float distance, float maxDistance, float zeroDistance);

private:
    engine::Routine Fade();
};

}  // namespace dw::Quellan::View
