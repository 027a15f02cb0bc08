#pragma once

#include <string_view>

namespace dw::Quellan::Event {

// A request handler of the tracking bridge; the value is what to report.
class ITrackingEventListener {
public:
    virtual ~ITrackingEventListener() = default;
    virtual void onTriggerTrackingEvent(std::string_view value) = 0;
};

}  // namespace dw::Quellan::Event
