/*
 * Keeps handlers in enabling order and, on a key press, searches from the newest for one target. A
 * destroyed handler reads as null and is skipped until the next Register or Unregister drops it.
 */
#include "engine/BackKeyRouter.h"

#include <algorithm>
#include <memory>

#include "engine/BackKeyHandler.h"
#include "engine/EventSystem.h"
#include "engine/Runtime.h"

namespace engine {

BackKeyRouter& BackKeyRouter::Of(Runtime& runtime) {
    if (auto* installed = runtime.GetSystem<BackKeyRouter>()) {
        return *installed;
    }
    // Requested first so that the event system is in place before the router is added.
    EventSystem::Of(runtime);
    return runtime.AddSystem(std::make_unique<BackKeyRouter>(runtime));
}

void BackKeyRouter::Register(BackKeyHandler& handler) {
    // Removing first moves a handler registered again to the end, without a duplicate.
    Unregister(handler);
    handlers_.push_back(handler.RefTo(&handler));
}

void BackKeyRouter::Unregister(BackKeyHandler& handler) {
    std::erase_if(handlers_, [&handler](const Ref<BackKeyHandler>& h) {
        return h.Get() == nullptr || h.Get() == &handler;
    });
}

BackKeyHandler* BackKeyRouter::Target() const {
    BackKeyHandler* fallback = nullptr;
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        BackKeyHandler* h = it->Get();
        if (h == nullptr || !h->isActiveAndEnabled()) {
            continue;
        }
        if (!h->fallback) {
            return h;
        }
        // Keeps only the newest fallback while the search goes on for an ordinary handler.
        if (fallback == nullptr) {
            fallback = h;
        }
    }
    return fallback;
}

void BackKeyRouter::InputPhase() {
    if (!EventSystem::Of(runtime_).input().GetKeyDown(kKey)) {
        return;
    }
    if (BackKeyHandler* target = Target()) {
        target->onBack.Invoke();
    }
}

}  // namespace engine
