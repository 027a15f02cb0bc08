#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A point in a clip at which the animator calls a method, by name, on every
// component of its object that binds it ("Class::Method" in the bindings).
struct AnimationEvent {
    float time = 0;  // seconds from the clip's start at speed 1; the length marks its end
    std::string method;
};

// One state of an animator: a clip of some length that plays once (and then
// holds its end) or loops.
struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// A way from one state to another: on a trigger, or (without a trigger)
// when the `from` state's clip reaches its end.
struct AnimatorTransition {
    std::string from;  // empty: from any state (needs a trigger)
    std::string to;
    std::string trigger;  // empty: at the end of `from`'s clip
    // From any state: also when already in `to` (restarting it). Otherwise
    // the trigger stays set while the animator is in `to`.
    bool canTransitionToSelf = false;
};

// The state machine of one kind of animated object, written as data (the
// game's tables live in content/) and registered by name with the
// runtime's AnimatorSystem. Transitions are tried in table order.
struct AnimatorController {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // Index of the state of that name, or -1.
    int FindState(std::string_view stateName) const {
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == stateName) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

}  // namespace engine
