#pragma once

#include <string>
#include <string_view>

#include "game/services/Quellan/Event/ITrackingEventListener.h"
#include "game/services/Quellan/Http/HttpsClient.h"

namespace dw::Quellan::Event {

// Sends a purchase report: "/v3/l", game id, install identity, "p", code.
class InAppPurchaseTrackingEventHandler : public Http::HttpsClient, public ITrackingEventListener {
public:
    std::string code;

    void onTriggerTrackingEvent(std::string_view value) override;
    // Empty (after the error line) without a stored identity.
    std::string getUrl() const;
};

}  // namespace dw::Quellan::Event
