/*
 * Defines what happens when a routine waits, awaits another routine or ends. A wait records its
 * kind and the frame to resume on a RoutineState, which the scheduler reads later. A nested
 * routine uses its caller's state, so one state serves the whole chain.
 */
#include "engine/Routine.h"

#include <cassert>
#include <cstdlib>

#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace engine {
namespace {

RoutineState& StateOf(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    assert(s && "a routine waits only when started through StartRoutine");
    return *s;
}

void Park(Routine::Handle h, WaitKind kind) {
    RoutineState& s = StateOf(h);
    const FrameClock& clock = s.scheduler->clock();
    s.kind = kind;
    s.resumePoint = h;
    // These counts let the scheduler hold a wait back until a later frame or step than the one it
    // began in.
    s.registeredFrame = clock.frameCount();
    s.registeredStep = clock.physicsStepCount();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    Log::Error("routine", "a routine threw; exceptions must not cross the engine");
    std::abort();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A nested routine passes control straight back to its caller; only the outermost one marks
    // the state done.
    if (p.continuation) {
        return p.continuation;
    }
    if (p.state) {
        p.state->done = true;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    // The state must be in place before the nested routine runs, because its first wait is
    // recorded there. Returning its handle starts it.
    handle_.promise().state = caller.promise().state;
    handle_.promise().continuation = caller;
    return handle_;
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const {
    Park(h, WaitKind::NextFrame);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    Park(h, WaitKind::PhysicsStep);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Park(h, WaitKind::GameSeconds);
    RoutineState& s = StateOf(h);
    s.wakeAt = s.scheduler->clock().time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Park(h, WaitKind::RealSeconds);
    RoutineState& s = StateOf(h);
    s.wakeAt = s.scheduler->clock().unscaledTime() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    Park(h, WaitKind::Until);
    StateOf(h).test = test;
}

}  // namespace engine
