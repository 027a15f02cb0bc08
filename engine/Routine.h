#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

// A resumable routine: a C++20 coroutine that waits with co_await on one of
// the wait types below (or on another Routine, which then runs nested and
// resumes its caller when it returns). Started by Component::StartRoutine;
// the engine's scheduler owns the frame from then on.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested inside the caller's routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

enum class WaitKind : std::uint8_t {
    Running,
    NextFrame,
    PhysicsStep,
    GameSeconds,
    RealSeconds,
    Until
};

// Common base of the wait types: records the wait on the routine's state.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes at the next frame (after that frame's updates), also while paused.
struct WaitForNextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Resumes after the next physics step; stalls while the time scale is 0.
struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Resumes once this many seconds of scaled game time have passed, never in
// the frame the wait began (a 0-second wait still waits one frame).
struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(Routine::Handle h) const;
};

// Like WaitForSeconds on unscaled real time; runs on while paused.
struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    void await_suspend(Routine::Handle h) const;
};

// Checked once per frame after the updates; resumes when the test is true.
struct WaitUntil : WaitBase {
    explicit WaitUntil(std::function<bool()> t) : test(std::move(t)) {}
    std::function<bool()> test;
    bool await_ready() const { return test(); }
    void await_suspend(Routine::Handle h) const;
};

}  // namespace engine
