/*
 * Turns real frame durations into scaled game time and a number of fixed physics steps, carrying
 * the unspent remainder over in the accumulator.
 */
#include "engine/FrameClock.h"

#include <algorithm>

namespace engine {

int FrameClock::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    ++frameCount_;
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    deltaTime_ = std::min(realDelta, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    constexpr double kEpsilon = 1e-9;
    int steps = 0;
    // At scale 1, a 0.05 s frame gives two steps and leaves 0.01 s, so a 0.03 s frame after it
    // gives two more.
    while (accumulator_ + kEpsilon >= kFixedDeltaTime) {
        accumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    if (accumulator_ < 0) {
        accumulator_ = 0;
    }
    return steps;
}

void FrameClock::BeginPhysicsStep() {
    inPhysicsStep_ = true;
    ++physicsStepCount_;
    fixedTime_ += kFixedDeltaTime;
}

void FrameClock::EndPhysicsStep() {
    inPhysicsStep_ = false;
}

}  // namespace engine
