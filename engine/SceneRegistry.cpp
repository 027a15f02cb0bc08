/*
 * Scenes sit in a vector that both lookups scan from the front; they return pointers into it, so
 * finish every Add before keeping one.
 */
#include "engine/SceneRegistry.h"

namespace engine {

void SceneRegistry::Add(int buildIndex, std::string name, Builder build) {
    entries_.push_back({buildIndex, std::move(name), std::move(build)});
}

const SceneRegistry::Entry* SceneRegistry::ByIndex(int buildIndex) const {
    for (const auto& e : entries_) {
        // Entries loadable by name only share -1, so a negative index finds nothing.
        if (e.buildIndex == buildIndex && buildIndex >= 0) {
            return &e;
        }
    }
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::ByName(std::string_view name) const {
    for (const auto& e : entries_) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace engine
