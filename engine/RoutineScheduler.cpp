/*
 * Keeps a state for each started routine, runs the routine to its first wait and resumes it once
 * that wait is met. Stopping only sets a mark, which the resume passes skip, and Sweep later frees
 * the coroutine frame. That split lets a routine stop itself, or its owner's others, while it is
 * running.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/FrameClock.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_) {
        if (s->top) {
            // The state holds a bare handle, so the frame must be destroyed by hand. Destroying
            // the outermost frame also destroys the Routine objects living in it, and with them
            // any nested frames.
            s->top.destroy();
        }
    }
}

void RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) {
        return;
    }
    // Lets Stop and StopAll return without walking the list for owners that never started a
    // routine.
    owner.hadRoutines_ = true;
    auto state = std::make_unique<RoutineState>();
    state->owner = &owner;
    state->name = std::move(name);
    state->top = routine.Release();
    state->scheduler = this;
    // Needed before the first resume, since a wait finds its state through the promise.
    state->top.promise().state = state.get();
    state->resumePoint = state->top;
    // The state lives on the heap, so this reference holds even if the routine starts others and
    // the vector grows.
    RoutineState& s = *state;
    states_.push_back(std::move(state));
    ResumeOne(s);
}

void RoutineScheduler::ResumeOne(RoutineState& s) {
    // Set before resuming, because the routine's next wait writes its own kind during the call.
    s.kind = WaitKind::Running;
    s.running = true;
    s.resumePoint.resume();
    s.running = false;
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    if (!owner.hadRoutines_) {
        return;
    }
    for (auto& s : states_) {
        if (s->owner == &owner && s->name == name) {
            s->stopped = true;
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (!owner.hadRoutines_) {
        return;
    }
    for (auto& s : states_) {
        if (s->owner == &owner) {
            s->stopped = true;
        }
    }
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
        return s->owner == &owner && s->name == name && !s->stopped && !s->done;
    });
}

std::size_t RoutineScheduler::liveCount() const {
    return static_cast<std::size_t>(std::count_if(
        states_.begin(), states_.end(), [](const auto& s) { return !s->stopped && !s->done; }));
}

void RoutineScheduler::ResumePhysicsStepWaits() {
    const auto step = clock_.physicsStepCount();
    // Routines started during the pass lie beyond n and are left for a later one. Indexing stays
    // valid when such a start makes the vector move its storage.
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        // A wait recorded at step count 7 is resumed only once the count is 8 or more.
        if (!s.stopped && !s.done && !s.running && s.kind == WaitKind::PhysicsStep &&
            s.registeredStep < step) {
            ResumeOne(s);
        }
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const auto frame = clock_.frameCount();
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        // The frame test makes even a 0-second wait, whose wake time is already reached, last
        // until a later frame.
        if (s.stopped || s.done || s.running || s.registeredFrame >= frame) {
            continue;
        }
        bool ready = false;
        switch (s.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::GameSeconds:
                ready = clock_.time() >= s.wakeAt;
                break;
            case WaitKind::RealSeconds:
                ready = clock_.unscaledTime() >= s.wakeAt;
                break;
            case WaitKind::Until:
                ready = s.test && s.test();
                break;
            case WaitKind::Running:
            case WaitKind::PhysicsStep:
                break;
        }
        if (ready) {
            ResumeOne(s);
        }
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) {
        // A frame still executing must not be destroyed, so a stopped routine that is running
        // stays until a later sweep.
        if (s->running || !(s->stopped || s->done)) {
            return false;
        }
        s->top.destroy();
        return true;
    });
}

}  // namespace engine
