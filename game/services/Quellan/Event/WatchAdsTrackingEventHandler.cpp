/*
 * Sends one GET request per watched advertisement, with the ad kind kept in adType and placed
 * after the ad segment in the list that UUIDLoader turns into an address.
 */
#include "game/services/Quellan/Event/WatchAdsTrackingEventHandler.h"

#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::Quellan::Event {

using Http::QuellanHttpConfig;

void WatchAdsTrackingEventHandler::onTriggerTrackingEvent(std::string_view value) {
    adType = std::string(value);
    std::string address = getUrl();
    // An empty address means no identity; getUrl has already logged it, so the event just ends
    // here.
    if (!address.empty()) {
        sendGETRequest(std::move(address), false);
    }
}

std::string WatchAdsTrackingEventHandler::getUrl() const {
    std::string address = UUIDLoader::identifiedUrl({QuellanHttpConfig::REQ_RESOURCE_AD, adType});
    if (address.empty()) {
        Logger::error("Can NOT send watchAds event. UUID is NOT exist.");
    }
    return address;
}

}  // namespace dw::Quellan::Event
