/*
 * Keeps one list of weak receiver references per event kind and calls them in order from
 * PostNotification. Destroyed receivers stay as empty entries until a scene load triggers
 * RemoveRedundancies.
 */
#include "game/shell/EventManager.h"

#include <memory>
#include <utility>

#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

void EventManager::Awake() {
    // The result is kept because only the winning copy may register the scene listener.
    const bool claimed = engine::singleton::ClaimOrDestroy(instance, *this);
    runtime().DontDestroyOnLoad(gameObject());
    if (claimed) {
        // The runtime drops this listener once the hub is gone.
        runtime().AddSceneLoadedListener(weak_from_this(),
                                         [this](const engine::Scene&) { RemoveRedundancies(); });
    }
}

void EventManager::AddListener(EVENT_TYPE event_type, engine::Ref<IListener> listener) {
    listeners[event_type].push_back(std::move(listener));
}

void EventManager::PostNotification(EVENT_TYPE event_type, engine::Component* sender,
                                    const std::any& param) {
    // Receivers may post (re-entering this loop) or register while being
    // called, so the list is looked up again and indexed, never iterated.
    for (std::size_t i = 0;; ++i) {
        // Entries are only appended during normal registration, so the index stays valid even if
        // the vector reallocates; a receiver that registers itself for the same kind on every call
        // would keep this loop running.
        const auto it = listeners.find(event_type);
        if (it == listeners.end() || i >= it->second.size()) {
            return;
        }
        if (IListener* receiver = it->second[i].Get()) {
            receiver->OnEvent(event_type, sender, param);
        }
    }
}

void EventManager::RemoveEvent(EVENT_TYPE event_type) {
    // Called by a receiver during a delivery of the same kind, this ends that delivery, as the
    // loop then finds no list.
    listeners.erase(event_type);
}

void EventManager::RemoveRedundancies() {
    std::map<EVENT_TYPE, std::vector<engine::Ref<IListener>>> kept;
    for (auto& [kind, list] : listeners) {
        std::erase_if(list, [](const engine::Ref<IListener>& l) { return !l; });
        if (!list.empty()) {
            kept.emplace(kind, std::move(list));
        }
    }
    listeners = std::move(kept);
}

int EventManager::ListenerCount(EVENT_TYPE event_type) const {
    const auto it = listeners.find(event_type);
    // Never 0, because lists are created with their first entry and dropped once purged empty.
    // With three receivers and one destroyed, it gives 3 before the purge and 2 after.
    return it == listeners.end() ? -1 : static_cast<int>(it->second.size());
}

}  // namespace dw
