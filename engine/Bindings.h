#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// The one table of methods that scene data calls by name: button clicks,
// event triggers and animation events, written "Class::Method". Such
// methods have no callers in code.
class Bindings {
public:
    using Invoker = std::function<bool(Component&)>;  // false: wrong class

    void Register(std::string qualifiedName, Invoker invoker);
    template <class T>
    void Bind(std::string qualifiedName, void (T::*method)()) {
        Register(std::move(qualifiedName), [method](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) {
                (t->*method)();
                return true;
            }
            return false;
        });
    }

    bool Has(std::string_view qualifiedName) const;
    // Calls "Class::Method" on that component; false if not bound or the
    // component is of another class.
    bool Call(Component& target, std::string_view qualifiedName) const;
    // Calls every binding whose method part is `method` on the component
    // (animation events name only the method). Returns how many ran.
    int CallMethod(Component& target, std::string_view method) const;

private:
    struct Entry {
        std::string qualified;
        std::string method;
        Invoker invoker;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
