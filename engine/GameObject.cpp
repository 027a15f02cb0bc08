/*
 * Holds an object's active flag and component list, and tells the runtime when either changes or
 * the parent does, so that it can refresh the hooks.
 */
#include "engine/GameObject.h"

#include "engine/Runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name_)
    : name(std::move(name_)), runtime_(runtime), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    if (!activeSelf_ || destroyed_) {
        return false;
    }
    const Transform* p = transform_.parent();
    return p == nullptr || p->gameObject().activeInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroyed_) {
        return;
    }
    activeSelf_ = value;
    runtime_.RefreshActivation(*this);
}

void GameObject::SetLayerByName(std::string_view layerName) {
    layer = runtime_.NameToLayer(layerName);
}

void GameObject::SendMessage(std::string_view method) {
    // Copy: a called method may add components.
    auto list = components_;
    // The copied pointers keep each component alive; the flag is read on each turn, so one
    // destroyed by an earlier call is skipped.
    for (const auto& c : list) {
        if (!c->destroyed_) {
            runtime_.bindings().CallMethod(*c, method);
        }
    }
}

void GameObject::OnParentChanged() {
    if (!destroyed_) {
        runtime_.RefreshActivation(*this);
    }
}

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // Must come before the runtime is told: a remembered null would hide the new component from
    // any GetComponent made during that call.
    ForgetLookups();
    runtime_.OnComponentAttached(*this, ref);
}

}  // namespace engine
