#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Component;

// What a widget calls when it fires: the calls set in the scene ("Class::
// Method" on a target component, through the runtime's binding table), in
// the order they were added, then the listeners added by code.
class BoundEvent {
public:
    void AddBinding(Component& target, std::string qualifiedMethod);
    void AddBinding(Ref<Component> target, std::string qualifiedMethod);
    void AddListener(std::function<void()> listener);
    // Drops the code listeners; scene bindings stay, as scene data does.
    void RemoveAllListeners();

    // A call that cannot be made (unbound name, target of another class or
    // destroyed) is skipped and logged once on the "ui" channel.
    void Invoke() const;

    std::size_t bindingCount() const { return bindings_.size(); }
    // Whether a scene binding calls this "Class::Method".
    bool HasBinding(std::string_view qualifiedMethod) const {
        for (const auto& b : bindings_) {
            if (b.method == qualifiedMethod) {
                return true;
            }
        }
        return false;
    }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    struct Binding {
        Ref<Component> target;
        std::string method;
        mutable bool reported = false;
    };
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
