/*
 * Runs one object's state machine, one evaluation at a time: a pending Play is applied first, then
 * at most one trigger transition, then clip time advances across clip ends and fires the events it
 * passes. Play and SetTrigger only store requests for Evaluate to consume. Event handlers run in
 * the middle of a step and may disable or restart this animator, so Evaluate captures epoch_ and
 * passes it down, and Advance and Fire stop once the two differ.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/AnimatorSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// Clip ends and loops handled in one evaluation; bounds a chain of
// zero-length states that lead into each other.
constexpr int kMaxStepsPerEvaluation = 64;

}  // namespace

Animator::Animator(std::string controllerName) : controllerName_(std::move(controllerName)) {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {}

void Animator::Awake() {
    // An animator with neither a controller nor a name stays idle: current_ remains -1 and
    // Evaluate returns at once.
    if (controller_ || controllerName_.empty()) {
        return;
    }
    if (auto* system = runtime().GetSystem<AnimatorSystem>()) {
        controller_ = system->Find(controllerName_);
    }
    if (!controller_) {
        Log::Error("animator",
                   "no animator controller named " + controllerName_ + " for " + gameObject().name);
    }
}

void Animator::OnEnable() {
    Restart();
    if (auto* system = runtime().GetSystem<AnimatorSystem>()) {
        system->Track(*this);
    }
}

// The new epoch ends an evaluation in progress when an event handler caused the disabling. The
// animator stays listed in AnimatorSystem until the end of its phase.
void Animator::OnDisable() {
    ++epoch_;
    pendingPlay_.reset();
    triggers_.clear();
}

// Leaves pendingPlay_ alone, so a Play requested while disabled still takes effect at the first
// evaluation after enabling. An unknown default state falls back to state 0.
void Animator::Restart() {
    ++epoch_;
    triggers_.clear();
    current_ = -1;
    if (controller_ && !controller_->states.empty()) {
        const int d = controller_->FindState(controller_->defaultState);
        Enter(d < 0 ? 0 : d);
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    pendingPlay_.reset();
    Restart();
}

void Animator::Play(std::string_view state) {
    pendingPlay_ = std::string(state);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!IsTriggerSet(trigger)) {
        triggers_.emplace_back(trigger);
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

std::string_view Animator::currentStateName() const {
    if (!controller_ || current_ < 0) {
        return {};
    }
    return controller_->states[static_cast<std::size_t>(current_)].name;
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state) >= 0;
}

// Half a second into the third pass of a 2 second loop gives 2 + 0.5 / 2 = 2.25. A zero-length
// clip counts as finished, which also avoids dividing by zero.
float Animator::normalizedTime() const {
    if (!controller_ || current_ < 0) {
        return 0;
    }
    const float length = controller_->states[static_cast<std::size_t>(current_)].length;
    if (length <= 0) {
        return 1;
    }
    return static_cast<float>(loopsPlayed_ + time_ / length);
}

// Does not touch epoch_, so Advance can carry on through a chain of states within one evaluation.
void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    loopsPlayed_ = 0;
    fresh_ = true;
}

void Animator::Evaluate(double deltaTime) {
    if (!controller_ || current_ < 0) {
        return;
    }
    auto keep = controller_;  // an event may replace the controller
    const std::uint64_t epoch = epoch_;
    if (pendingPlay_) {
        const std::string name = std::move(*pendingPlay_);
        pendingPlay_.reset();
        // An unknown name drops the request and leaves the current state running; each such name
        // is logged once per animator.
        const int state = controller_->FindState(name);
        if (state >= 0) {
            Enter(state);
        } else if (warned_.insert("state " + name).second) {
            Log::Error("animator", "no state " + name + " in controller " + controller_->name +
                                       " of " + gameObject().name);
        }
    }
    // Comes after Play, so a set trigger can leave the state that Play has just entered.
    TakeTriggerTransition();
    Advance(deltaTime * speed_, epoch);
}

void Animator::TakeTriggerTransition() {
    const std::string_view current = currentStateName();
    for (const AnimatorTransition& t : controller_->transitions) {
        if (t.trigger.empty() || (!t.from.empty() && t.from != current)) {
            continue;
        }
        auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
        if (it == triggers_.end()) {
            continue;
        }
        // Skipping here leaves the trigger set and lets later rows of the table use it.
        const int to = controller_->FindState(t.to);
        if (to < 0 || (t.from.empty() && to == current_ && !t.canTransitionToSelf)) {
            continue;
        }
        triggers_.erase(it);
        Enter(to);
        return;
    }
}

int Animator::ExitTransition() const {
    const std::string_view current = currentStateName();
    for (const AnimatorTransition& t : controller_->transitions) {
        if (t.trigger.empty() && t.from == current) {
            return controller_->FindState(t.to);
        }
    }
    return -1;
}

// Each pass either ends inside the clip or consumes it up to its end and carries the rest over.
// With a 1 second loop at 0.75 and a step of 0.5, events in (0.75, 1] fire, time wraps to 0, and
// the remaining 0.25 fires events from 0 to 0.25.
void Animator::Advance(double step, std::uint64_t epoch) {
    for (int i = 0; i < kMaxStepsPerEvaluation && epoch == epoch_; ++i) {
        const AnimatorState& s = controller_->states[static_cast<std::size_t>(current_)];
        const double length = std::max(0.0f, s.length);
        const double end = time_ + step;
        if (end < length) {
            const double from = time_;
            time_ = end;
            Fire(s, from, end, epoch);
            return;
        }
        const double from = time_;
        time_ = length;
        Fire(s, from, length, epoch);
        if (epoch != epoch_) {
            return;
        }
        const double left = end - length;
        // Continues even when nothing is left over, so events at time 0 of the next state fire in
        // this same evaluation.
        if (const int next = ExitTransition(); next >= 0) {
            Enter(next);
            step = left;
            continue;
        }
        // A zero-length loop must stop here too, since repeating it would use up no time.
        if (!s.loop || length <= 0) {
            return;  // holds its last frame
        }
        ++loopsPlayed_;
        time_ = 0;
        fresh_ = true;
        step = left;
        if (step <= 0) {
            return;
        }
    }
}

// Takes events after `from` up to and including `to`, so one lying on the border of two steps
// fires once. The first step of a pass also includes its start.
void Animator::Fire(const AnimatorState& state, double from, double to, std::uint64_t epoch) {
    const bool fromStart = fresh_;
    // Cleared before any call, because a handler that restarts the animator sets it again and that
    // value must survive.
    fresh_ = false;
    for (const AnimationEvent& e : state.events) {
        const bool due = (fromStart ? e.time >= from : e.time > from) && e.time <= to;
        if (!due) {
            continue;
        }
        Call(e.method);
        if (epoch != epoch_) {
            return;  // an event handler deactivated or reset this animator
        }
    }
}

void Animator::Call(const std::string& method) {
    // Copy: a called method may add components.
    const auto components = gameObject().components();
    int ran = 0;
    for (const auto& c : components) {
        ran += runtime().bindings().CallMethod(*c, method);
    }
    // Shares warned_ with the missing states, whose entries carry a "state " prefix.
    if (ran == 0 && warned_.insert(method).second) {
        Log::Warning("animator",
                     "animation event " + method + " on " + gameObject().name + " has no receiver");
    }
}

}  // namespace engine
