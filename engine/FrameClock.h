#pragma once

#include <cstdint>

namespace engine {

// The frame timing of one runtime. Nothing here reads the wall clock: the
// caller of Runtime::Tick hands in each frame's real duration, so tests and
// the headless driver step time by hand.
class FrameClock {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // A long frame (a debugger stop, a slow load) advances game time by at
    // most this much, so physics does not spiral.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    double time() const { return time_; }
    double deltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Real time since the runtime started.
    double realtimeSinceStartup() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t physicsStepCount() const { return physicsStepCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Starts a frame of the given real duration; returns how many physics
    // steps it holds.
    int BeginFrame(double realDelta);
    void BeginPhysicsStep();
    void EndPhysicsStep();

private:
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    std::uint64_t physicsStepCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
