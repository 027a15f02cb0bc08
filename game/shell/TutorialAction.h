#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace dw {

// One step of a tutorial, on its own step object. The tutorial manager
// shows a step by activating that object and hides it by deactivating it;
// the engine's hooks turn that into the three step operations.
class TutorialAction : public engine::Component {
public:
    TutorialAction() = default;

    // Once, when the step object first becomes active (one-time look-ups).
    virtual void InitOnce() = 0;
    // Each time the step is shown: highlight, lock buttons, start waits.
    virtual void Init() = 0;
    // Each time the step is hidden, also when it is destroyed with the
    // tutorial: undo or finish what Init did.
    virtual void Reset() = 0;

    void Awake() final { InitOnce(); }
    void OnEnable() final { Init(); }
    void OnDisable() final { Reset(); }

    // Draws everything on `object` (its renderers and its canvas) on the
    // sorting layer `sortingLayer`; an empty `objectLayer` leaves the
    // object's own layer as it is.
    static void SetLayers(engine::GameObject* object, std::string_view sortingLayer,
                          std::string_view objectLayer = {});

protected:
    // Posts the step's completion on the event bus, as the steps that end by
    // themselves do.
    void PostDone();
    // Starts the routine "Wait": after `seconds` of game time the step
    // posts its completion, then runs `after` (when given).
    void StartWait(float seconds, void (*after)() = nullptr);
};

// The object, or nullptr when it is gone or is being torn down with its
// scene: a step's reset that runs during the teardown must not reach what
// is already on its way out.
template <class T>
T* Live(T* target) {
    if (target == nullptr) {
        return nullptr;
    }
    if constexpr (requires { target->gameObject(); }) {
        return target->gameObject().destroyRequested() ? nullptr : target;
    } else {
        return target->destroyRequested() ? nullptr : target;
    }
}

template <class T>
T* Live(const engine::Ref<T>& ref) {
    return Live(ref.Get());
}

}  // namespace dw
