#pragma once

namespace engine {

// A subsystem of the engine (tweens, animators, 2D physics, ...) driven at
// fixed points of the runtime's frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // At the start of each frame, after the pending Start hooks and before
    // the physics steps: input that arrived since the last frame is applied
    // and dispatched here.
    virtual void InputPhase() {}
    // After every component's FixedUpdate in each physics step, before the
    // physics-step waits resume (trigger events are raised here).
    virtual void PhysicsStep() {}
    // After the frame's updates, waits and timed calls.
    virtual void TweenPhase() {}
    // After the tweens; animators advance and raise their events here.
    virtual void AnimatorPhase() {}
    // After the old scene was torn down, before the new one is built.
    virtual void SceneUnloaded() {}
};

}  // namespace engine
