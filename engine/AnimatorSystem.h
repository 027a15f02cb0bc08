#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/EngineSystem.h"
#include "engine/Ref.h"

namespace engine {

class Animator;
class FrameClock;
class Runtime;

// The animators of a runtime: the registry of named controllers, and the
// per-frame step of every active animator in the animator phase, on scaled
// time.
class AnimatorSystem : public EngineSystem {
public:
    explicit AnimatorSystem(const FrameClock& clock);
    ~AnimatorSystem() override;

    static AnimatorSystem& Of(Runtime& runtime);

    // Checks the table (logging what it drops or fixes on "animator") and
    // stores it under its name, replacing one of that name. Animators built
    // after this find it by name.
    std::shared_ptr<const AnimatorController> Register(AnimatorController controller);
    std::shared_ptr<const AnimatorController> Find(std::string_view name) const;

    // Animators join when enabled and leave once disabled or destroyed.
    void Track(Animator& animator);

    void AnimatorPhase() override;

private:
    const FrameClock& clock_;
    std::vector<std::shared_ptr<const AnimatorController>> controllers_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
