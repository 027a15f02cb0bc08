/*
 * Passes the controller's states on to subscribers. Awake() hooks a handler to the controller that
 * translates four of its states and feeds them to setState(), which records the state and calls
 * the listeners in turn. subscribe() doesn't replay the current state, so a listener hears only
 * changes made after it joins.
 */
#include "game/services/Quellan/View/ViewLifeCycle.h"

#include <algorithm>

#include "game/services/Quellan/CrossPromotion.h"

namespace dw::Quellan::View {

void ViewLifeCycle::Awake() {
    if (!crossPromotion) {
        crossPromotion = CrossPromotion::instance;
    }
    CrossPromotion* c = crossPromotion.Get();
    if (c == nullptr) {
        return;
    }
    c->onStateChange.emplace_back([self = RefTo(this)](CrossPromotion::Status s) {
        ViewLifeCycle* relay = self.Get();
        if (relay == nullptr) {
            return;
        }
        switch (s) {
            case CrossPromotion::Status::LOAD_SUCCESS:
                relay->setState(Status::LOAD_SUCCESS);
                break;
            case CrossPromotion::Status::LOAD_FAIL:
                relay->setState(Status::LOAD_FAIL);
                break;
            case CrossPromotion::Status::SHOW:
                relay->setState(Status::SHOW);
                break;
            case CrossPromotion::Status::HIDE:
                relay->setState(Status::HIDE);
                break;
            default:
                break;
        }
    });
}

void ViewLifeCycle::Start() {
    setState(Status::INIT);
}

int ViewLifeCycle::subscribe(Listener listener) {
    // Ids grow and are not reused, so an old id can't remove a newer listener.
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ViewLifeCycle::unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ViewLifeCycle::setState(Status next) {
    state = next;
    // Works on a copy, because a listener may unsubscribe itself or others during the call, which
    // would upset a loop over listeners_ and destroy the function being run. Listeners added
    // meanwhile wait for the next state.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // The copy still holds listeners removed during this round: if the first removes the
        // second, the second is skipped.
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& e) { return e.first == id; });
        if (stillThere && listener) {
            listener(next);
        }
    }
}

}  // namespace dw::Quellan::View
