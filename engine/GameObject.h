#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Runtime;
struct Scene;

// A scene object: a name, a tag, a layer, an active flag, a transform with
// parent and children, and components. Created and destroyed only through
// the Runtime, which owns it; everything else holds a Ref.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    // Index into the runtime's layer names (see Runtime::NameToLayer).
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Runtime& runtime() const { return runtime_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Active and every parent active. Destruction asked for does not change
    // it; the end-of-frame sweep deactivates.
    bool activeInHierarchy() const;
    // Activates or deactivates; runs the enable or disable hooks of this
    // object and its children synchronously. Setting the current value does
    // nothing.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    void SetLayerByName(std::string_view layerName);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }
    // Destruction was asked for, of this object or of one it lies under as
    // it stands now (it takes effect at the end of the frame, with the
    // subtree the object has then).
    bool destroyRequested() const;
    // The end-of-frame sweep has torn this object down.
    bool destroyed() const { return destroyed_; }
    // Calls every bound method of that name on this object's components.
    void SendMessage(std::string_view method);

    // Runtime bookkeeping.
    void OnParentChanged();
    std::uint64_t sequence() const { return sequence_; }

private:
    friend class Runtime;
    friend class Physics2D;
    void AttachComponent(std::shared_ptr<Component> c);
    // The components list or a component's destruction request changed:
    // every remembered GetComponent answer may be wrong.
    void ForgetLookups() { lookups_.clear(); }

    Runtime& runtime_;
    Transform transform_;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    // GetComponent's answers by type, null ones too: a dynamic_cast over
    // each component compares type names all the way up each hierarchy,
    // and the grid and the pools ask a unit's object for the same component
    // at every placing and clearing.
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
    std::uint64_t sequence_ = 0;
    bool activeSelf_ = true;
    bool hooksActive_ = false;  // enable hooks applied and not yet undone
    bool everActive_ = false;
    bool pendingBuild_ = false;  // created inside a build scope not yet closed
    // Asked for this object itself (or set as the sweep tears it down); a
    // child's own flag stays clear, so asking costs one object, whatever
    // lies under it.
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    // Bodies of this object in a physics world and not simulated: while
    // any, its colliders take no part.
    std::uint32_t heldBodies_ = 0;
};

}  // namespace engine

#include "engine/Component.h"

namespace engine {

inline bool GameObject::destroyRequested() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (t->gameObject().destroyRequested_) {
            return true;
        }
    }
    return false;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    static constexpr std::uint8_t kHooks = Component::HooksOf<T>();
    ref.Component::hooks_ = kHooks;
    AttachComponent(std::move(c));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    using Plain = std::remove_cv_t<T>;
    const std::type_info* type = &typeid(Plain);
    for (const auto& [knownType, known] : lookups_) {
        if (knownType == type) {
            return static_cast<Plain*>(known);
        }
    }
    Plain* found = nullptr;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<Plain*>(c.get()); t && !c->destroyRequested()) {
            found = t;
            break;
        }
    }
    lookups_.emplace_back(type, found);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* t = GetComponent<T>()) {
        return t;
    }
    for (Transform* child : transform_.children()) {
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) {
        return out;
    }
    for (T* t : GetComponents<T>()) {
        out.push_back(t);
    }
    for (Transform* child : transform_.children()) {
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o;
         o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr) {
        if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace engine

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
