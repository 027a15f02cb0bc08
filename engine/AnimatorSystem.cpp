/*
 * Holds the controller tables by name and steps the enabled animators once per frame. Register
 * repairs a table before storing it as const, so what Find returns has its events in time order
 * and only transitions between existing states. Animators add themselves through Track, and the
 * tracked_ flag on each keeps it from being listed twice.
 */
#include "engine/AnimatorSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/Animator.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

AnimatorSystem::AnimatorSystem(const FrameClock& clock) : clock_(clock) {}

AnimatorSystem::~AnimatorSystem() = default;

// The system must already be installed; this does not create one.
AnimatorSystem& AnimatorSystem::Of(Runtime& runtime) {
    auto* s = runtime.GetSystem<AnimatorSystem>();
    assert(s && "the runtime has no animator system");
    return *s;
}

std::shared_ptr<const AnimatorController> AnimatorSystem::Register(AnimatorController c) {
    const std::string who = "controller " + c.name;
    if (c.states.empty()) {
        Log::Error("animator", who + " has no states");
    }
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        AnimatorState& s = c.states[i];
        // FindState returns the first match, so a different index marks a repeat: in idle, run,
        // idle the third state finds 0 instead of 2.
        if (c.FindState(s.name) != static_cast<int>(i)) {
            Log::Warning("animator", who + " names state " + s.name + " twice; the first counts");
        }
        if (s.length < 0) {
            Log::Warning("animator", who + ": state " + s.name + " has a negative length");
            s.length = 0;
        }
        for (AnimationEvent& e : s.events) {
            if (e.time < 0 || e.time > s.length) {
                Log::Warning("animator", who + ": event " + e.method + " lies outside state " +
                                             s.name + "; moved to its edge");
                e.time = std::clamp(e.time, 0.0f, s.length);
            }
        }
        // Animator fires events in stored order, so they must be sorted by time; the stable sort
        // keeps table order for equal times.
        std::stable_sort(
            s.events.begin(), s.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (!c.states.empty()) {
        if (c.defaultState.empty()) {
            c.defaultState = c.states.front().name;
        } else if (c.FindState(c.defaultState) < 0) {
            Log::Error("animator", who + " has no default state " + c.defaultState);
            c.defaultState = c.states.front().name;
        }
    }
    // A table without states loses all its transitions here, since no target can be found.
    std::erase_if(c.transitions, [&](const AnimatorTransition& t) {
        if (c.FindState(t.to) < 0 || (!t.from.empty() && c.FindState(t.from) < 0)) {
            Log::Error("animator",
                       who + ": transition " + t.from + " -> " + t.to + " names no such state");
            return true;
        }
        if (t.from.empty() && t.trigger.empty()) {
            Log::Error("animator", who + ": a transition from any state needs a trigger");
            return true;
        }
        return false;
    });
    auto stored = std::make_shared<const AnimatorController>(std::move(c));
    // Replacing swaps only the registry's pointer. Animators already holding the old table share
    // its ownership and go on using it.
    auto it = std::find_if(controllers_.begin(), controllers_.end(),
                           [&](const auto& p) { return p->name == stored->name; });
    if (it != controllers_.end()) {
        *it = stored;
    } else {
        controllers_.push_back(stored);
    }
    return stored;
}

std::shared_ptr<const AnimatorController> AnimatorSystem::Find(std::string_view name) const {
    for (const auto& c : controllers_) {
        if (c->name == name) {
            return c;
        }
    }
    return nullptr;
}

// An animator disabled and enabled again before the phase cleans up is still flagged, so it is not
// added a second time.
void AnimatorSystem::Track(Animator& animator) {
    if (!animator.tracked_) {
        animator.tracked_ = true;
        animators_.push_back(animator.RefTo(&animator));
    }
}

void AnimatorSystem::AnimatorPhase() {
    // Read once, so an animator that joins during the loop gets the same step as the rest.
    const double dt = clock_.deltaTime();
    // By index: an event may enable another animator, which joins the list.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].Get();
        if (a && a->isActiveAndEnabled()) {
            a->Evaluate(dt);
        }
    }
    // Removal waits until the loop is over, so that indices stay valid while events run. Clearing
    // tracked_ lets the next OnEnable add the animator again.
    std::erase_if(animators_, [](const Ref<Animator>& r) {
        Animator* a = r.Get();
        if (a && !a->isActiveAndEnabled()) {
            a->tracked_ = false;
        }
        return !a || !a->tracked_;
    });
}

}  // namespace engine
