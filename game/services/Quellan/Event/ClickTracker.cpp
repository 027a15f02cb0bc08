/*
 * Supplies the click segment and error text to the address building of InHouseTracker, whose
 * trigger calls both overrides and sends the result.
 */
#include "game/services/Quellan/Event/ClickTracker.h"

#include "game/services/Quellan/Http/QuellanHttpConfig.h"

namespace dw::Quellan::Event {

std::string ClickTracker::getUrl(PromotionType type, int gameId) {
    return TrackerUrl(Http::QuellanHttpConfig::REQ_RESOURCE_CLICK, type, gameId,
                      "Can NOT send click event. UUID is NOT exist.");
}

std::string ClickTracker::addParamater(std::string address) {
    return WithRecordId(std::move(address));
}

}  // namespace dw::Quellan::Event
