#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class FrameClock;

// What the scheduler knows of one started routine.
struct RoutineState {
    Component* owner = nullptr;
    std::string name;
    Routine::Handle top;
    std::coroutine_handle<> resumePoint;  // the innermost suspended frame
    WaitKind kind = WaitKind::Running;
    double wakeAt = 0;
    std::uint64_t registeredFrame = 0;
    std::uint64_t registeredStep = 0;
    std::function<bool()> test;
    bool running = false;
    bool stopped = false;
    bool done = false;
    class RoutineScheduler* scheduler = nullptr;
};

// Owns every running routine and resumes each at its phase of the frame.
// Frames are freed only while not running, so a routine that stops itself
// finishes its current step first.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void Start(Component& owner, std::string name, Routine routine);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    std::size_t liveCount() const;

    // Phase entry points, called by the runtime's frame.
    void ResumePhysicsStepWaits();
    void ResumeFrameWaits();
    void Sweep();

    const FrameClock& clock() const { return clock_; }

private:
    void ResumeOne(RoutineState& s);
    const FrameClock& clock_;
    std::vector<std::unique_ptr<RoutineState>> states_;
};

}  // namespace engine
