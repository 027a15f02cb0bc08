/*
 * Turns a tracking event into one GET whose last path part is the reported value. The value
 * travels through the code member.
 */
#include "game/services/Quellan/Event/InAppPurchaseTrackingEventHandler.h"

#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::Quellan::Event {

using Http::QuellanHttpConfig;

void InAppPurchaseTrackingEventHandler::onTriggerTrackingEvent(std::string_view value) {
    // Must be set before getUrl, which takes no argument and reads the code from here.
    code = std::string(value);
    std::string address = getUrl();
    // getUrl has already logged the missing identity, so the report is just dropped; it is not
    // kept for later.
    if (!address.empty()) {
        sendGETRequest(std::move(address), false);
    }
}

std::string InAppPurchaseTrackingEventHandler::getUrl() const {
    std::string address =
        UUIDLoader::identifiedUrl({QuellanHttpConfig::REQ_RESOURCE_PAYMENT, code});
    if (address.empty()) {
        Logger::error("Can NOT send in-app purchase event. UUID is NOT exist.");
    }
    return address;
}

}  // namespace dw::Quellan::Event
