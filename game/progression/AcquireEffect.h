#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dw {

// Base of the pick-up fly effects, one member class per kind. A copy plays
// each time it is enabled, that is each time its pool hands it out: every
// image grows, shrinks and flies to endPos, and the first arrival returns
// the copy to its pool. All times are scaled game time.
class AcquireEffect : public engine::Component {
public:
    // World point the images fly to (where the bag button is drawn).
    engine::Vec2 endPos{5.0f, 8.5f};
    float moveDuration = 0.7f;
    float scaleBiggerDuration = 0.4f;
    float scaleSmallerDuration = 0.3f;
    // The images that fly (children of the copy, set by its template).
    std::vector<engine::Ref<engine::GameObject>> images;

    virtual void DoEffect() = 0;

    void OnEnable() override { DoEffect(); }

protected:
    // The shared fly: each image starts at a point drawn from
    // [-startSpread, startSpread] on x then y (the origin for 0), at scale
    // startScale, grows to peakScale and back while it flies.
    void Fly(float startSpread, float startScale, float peakScale);
};

}  // namespace dw
