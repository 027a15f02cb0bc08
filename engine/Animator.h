#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"

namespace engine {

// Plays an object's animation states from a controller: one current state
// whose clip time runs on scaled time times the speed, trigger and clip-end
// transitions, and clip events that call methods on the object's components
// through the bindings. Requests (Play, SetTrigger) take effect at the
// animator's next evaluation in the frame's animator phase, so the current
// state's name changes then, not inside the call. Each activation restarts
// the default state with no trigger set.
class Animator : public Component {
public:
    // The controller registered under that name (looked up when first active).
    explicit Animator(std::string controllerName);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Plays the state from its start (restarting it if it is the current one).
    void Play(std::string_view state);
    // Stays set until a transition uses it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    float speed() const { return speed_; }
    // Clip time runs at `speed` seconds per second (0 freezes; negative counts as 0).
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // Empty without a controller.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    bool HasState(std::string_view state) const;
    // Seconds into the current clip, and as a fraction of its length
    // (counting the loops played).
    float stateTime() const { return static_cast<float>(time_); }
    float normalizedTime() const;
    const AnimatorController* controller() const { return controller_.get(); }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // One step of `deltaTime` scaled seconds (the animator phase calls it).
    void Evaluate(double deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(int state);
    void TakeTriggerTransition();
    int ExitTransition() const;
    void Advance(double step, std::uint64_t epoch);
    void Fire(const AnimatorState& state, double from, double to, std::uint64_t epoch);
    void Call(const std::string& method);
    void Restart();

    std::string controllerName_;
    std::shared_ptr<const AnimatorController> controller_;
    int current_ = -1;
    double time_ = 0;
    int loopsPlayed_ = 0;
    bool fresh_ = false;  // events at the clip's very start are still due
    float speed_ = 1;
    std::optional<std::string> pendingPlay_;
    std::vector<std::string> triggers_;
    std::set<std::string, std::less<>> warned_;
    std::uint64_t epoch_ = 0;  // changes when the animator is reset
    bool tracked_ = false;
    friend class AnimatorSystem;
};

}  // namespace engine
