/*
 * Keeps the calls of a widget event and makes them when it fires. Scene bindings hold a target and
 * a method name, looked up anew at every firing, while code listeners are called directly. A
 * binding that fails is passed over, and those after it still run.
 */
#include "engine/BoundEvent.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

void BoundEvent::AddBinding(Component& target, std::string qualifiedMethod) {
    AddBinding(target.ref(), std::move(qualifiedMethod));
}

void BoundEvent::AddBinding(Ref<Component> target, std::string qualifiedMethod) {
    bindings_.push_back({std::move(target), std::move(qualifiedMethod)});
}

void BoundEvent::AddListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

void BoundEvent::RemoveAllListeners() {
    listeners_.clear();
}

void BoundEvent::Invoke() const {
    // Copies: a call may add or drop listeners, or destroy this widget.
    const auto bindings = bindings_;
    const auto listeners = listeners_;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        Component* target = b.target.Get();
        std::string problem;
        // Order matters: the binding table is reached through the target's runtime, so a dead
        // target must be ruled out first.
        if (!target || target->destroyRequested()) {
            problem = "the target of \"" + b.method + "\" is gone";
        } else if (!target->runtime().bindings().Has(b.method)) {
            problem = "\"" + b.method + "\" is not in the binding table";
        } else if (!target->runtime().bindings().Call(*target, b.method)) {
            problem =
                "\"" + b.method + "\" does not fit the component on " + target->gameObject().name;
        }
        if (!problem.empty() && i < bindings_.size() && !bindings_[i].reported) {
            // Marked on the stored binding, since a mark on the local copy would be lost and the
            // warning would return at each firing.
            bindings_[i].reported = true;
            Log::Warning("ui", problem);
        }
    }
    for (const auto& listener : listeners) {
        listener();
    }
}

}  // namespace engine
