#pragma once

#include <any>

#include "game/shell/EVENT_TYPE.h"

namespace engine {
class Component;
}

namespace dw {

// A receiver of the event bus. Receivers register once and never
// unregister; the bus skips those whose object was destroyed, so a receiver
// is registered through a Ref that expires with it.
class IListener {
public:
    virtual ~IListener() = default;
    // `sender` is the posting component (never kept past the call); `param`
    // is empty for every notification the game posts.
    virtual void OnEvent(EVENT_TYPE event_type, engine::Component* sender,
                         const std::any& param) = 0;

protected:
    IListener() = default;
    IListener(const IListener&) = default;
    IListener& operator=(const IListener&) = default;
};

}  // namespace dw
