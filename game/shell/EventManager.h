#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/shell/EVENT_TYPE.h"
#include "game/shell/IListener.h"

namespace dw {

// The app-long publish-and-subscribe hub. Delivery is synchronous, in
// registration order, and re-entrant. Receivers never unregister: a
// destroyed receiver is skipped while its scene is gone and dropped from
// the lists after the next scene load.
class EventManager : public engine::Component {
public:
    // The registered hub; the first copy wins and later copies destroy
    // their own object.
    inline static engine::Ref<EventManager> instance;

    // Appends without any duplicate test: a receiver registered twice is
    // called twice per post.
    void AddListener(EVENT_TYPE event_type, engine::Ref<IListener> listener);
    // Calls every live receiver of the kind before returning. A receiver
    // appended during the delivery is reached by the same delivery.
    void PostNotification(EVENT_TYPE event_type, engine::Component* sender,
                          const std::any& param = {});
    // Drops the whole list of a kind.
    void RemoveEvent(EVENT_TYPE event_type);
    // Drops destroyed receivers and the lists left empty by that.
    void RemoveRedundancies();

    // How many entries a kind's list holds, destroyed ones included; -1 when
    // the kind has no list.
    int ListenerCount(EVENT_TYPE event_type) const;

    void Awake() override;

private:
    std::map<EVENT_TYPE, std::vector<engine::Ref<IListener>>> listeners;
};

}  // namespace dw
