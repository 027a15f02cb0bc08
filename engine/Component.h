#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"

namespace engine {

class Collider2D;
class GameObject;
class Routine;
class Runtime;
class Transform;

// Base of every behaviour attached to a GameObject. The hooks run in this
// order over an object's life: Awake once, when the object first becomes
// active; OnEnable at each activation (inside the activating call); Start
// once, before the first frame update; then FixedUpdate per physics step,
// Update and LateUpdate per frame; OnDisable whenever it stops being active
// (also on destruction and scene unload); OnDestroy once, if Awake ran.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool destroyRequested() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

    template <class Self>
    Ref<Self> RefTo(Self* self) {
        return Ref<Self>(std::shared_ptr<Self>(shared_from_this(), self));
    }
    Ref<Component> ref() { return Ref<Component>(shared_from_this()); }

    // Starts a resumable routine under a name; it runs synchronously to its
    // first wait. Several routines of one name may run at once. Returns
    // false (and logs) when the object is inactive.
    bool StartRoutine(std::string name, Routine routine);
    // Stops every routine of that name on this component.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Timed calls by name on game time: once after delay, or repeating.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Raised in the physics step, on every component of both objects, when
    // two colliders (at least one a trigger) start to overlap; `other` is the
    // collider of the other object. Disabled components hear it too.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }

    // The Start, per-step and per-frame hooks a class of component
    // overrides: only those are queued and called, so the many components
    // that have none (the renderers, bodies and colliders) cost the frame
    // nothing.
    enum Hook : std::uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kPerFrame = kFixedUpdate | kUpdate | kLateUpdate,
        kStart = 8,
    };
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        // A hook counts as overridden unless the name, looked up in T, is
        // plainly the one declared here (an overload set or a hidden name
        // counts as overridden, which only costs a call).
        std::uint8_t hooks = 0;
        if constexpr (!requires {
                          { &T::Start } -> std::same_as<void (Component::*)()>;
                      }) {
            hooks |= kStart;
        }
        if constexpr (!requires {
                          { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
                      }) {
            hooks |= kFixedUpdate;
        }
        if constexpr (!requires {
                          { &T::Update } -> std::same_as<void (Component::*)()>;
                      }) {
            hooks |= kUpdate;
        }
        if constexpr (!requires {
                          { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
                      }) {
            hooks |= kLateUpdate;
        }
        return hooks;
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;
    GameObject* owner_ = nullptr;
    int activeIndex_ = -1;  // slot in the runtime's update list
    // Set by AddComponent from the component's type; every hook until then.
    std::uint8_t hooks_ = kPerFrame | kStart;
    // Whether a routine was ever started for this component: stopping the
    // routines of one that never had any looks at none.
    bool hadRoutines_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableApplied_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
