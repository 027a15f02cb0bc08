/*
 * A routine measures the slide's horizontal distance from the screen's centre each frame and
 * writes the resulting alpha to the target images, leaving their other colour channels alone.
 */
#include "game/services/Quellan/View/OverlayCenterXAlphaMax.h"

#include <cmath>

#include "engine/Image.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace dw::Quellan::View {

float OverlayCenterXAlphaMax::AlphaAt(float distance, float maxDistance, float zeroDistance) {
    if (distance >= zeroDistance) {
        return 0;
    }
    if (distance <= maxDistance) {
        return 1;
    }
    // With limits 300 and 600, a distance of 450 gives 1 - 150 / 300 = 0.5. The returns above keep
    // the divisor positive.
    return 1 - (distance - maxDistance) / (zeroDistance - maxDistance);
}

void OverlayCenterXAlphaMax::startFade() {
    // Stopped first, so that a second call does not leave two loops running.
    StopRoutine("Fade");
    StartRoutine("Fade", Fade());
}

engine::Routine OverlayCenterXAlphaMax::Fade() {
    for (;;) {
        centerX = fixedCenterX + static_cast<float>(engine::Screen::width() / 2);
        distanceFromCenter = std::abs(centerX - transform().position().x);
        const float alpha = AlphaAt(distanceFromCenter, alphaMaxDistance, alphaZeroDistance);
        for (const auto& ref : target) {
            if (engine::Image* image = ref.Get()) {
                engine::Color c = image->color();
                c.a = alpha;
                image->SetColor(c);
            }
        }
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace dw::Quellan::View
