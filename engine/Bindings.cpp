/*
 * Stores callables in a flat list, searched by full name or by the part after the last "::".
 * Registering a full name again replaces its callable in place.
 */
#include "engine/Bindings.h"

#include "engine/Log.h"

namespace engine {

void Bindings::Register(std::string qualifiedName, Invoker invoker) {
    const auto sep = qualifiedName.rfind("::");
    std::string method = sep == std::string::npos ? qualifiedName : qualifiedName.substr(sep + 2);
    for (auto& e : entries_) {
        if (e.qualified == qualifiedName) {
            e.invoker = std::move(invoker);
            return;
        }
    }
    entries_.push_back({std::move(qualifiedName), std::move(method), std::move(invoker)});
}

bool Bindings::Has(std::string_view qualifiedName) const {
    for (const auto& e : entries_) {
        if (e.qualified == qualifiedName) {
            return true;
        }
    }
    return false;
}

// A component of the wrong class gives false without a warning; only an unknown name is logged.
bool Bindings::Call(Component& target, std::string_view qualifiedName) const {
    for (const auto& e : entries_) {
        if (e.qualified == qualifiedName) {
            return e.invoker(target);
        }
    }
    Log::Warning("bindings", "no binding named " + std::string(qualifiedName));
    return false;
}

// If a class and its base both bind a method of that name, a derived component runs both and the
// count is 2.
int Bindings::CallMethod(Component& target, std::string_view method) const {
    int ran = 0;
    for (const auto& e : entries_) {
        if (e.method == method && e.invoker(target)) {
            ++ran;
        }
    }
    return ran;
}

}  // namespace engine
