/*
 * Supplies the expose segment to InHouseTracker, whose trigger does the sending.
 * CrossPromotion::show adds a new tracker for each promotion it shows.
 */
#include "game/services/Quellan/Event/ExposeTracker.h"

#include "game/services/Quellan/Http/QuellanHttpConfig.h"

namespace dw::Quellan::Event {

std::string ExposeTracker::getUrl(PromotionType type, int gameId) {
    return TrackerUrl(Http::QuellanHttpConfig::REQ_RESOURCE_EXPOSE, type, gameId,
                      "Can NOT send expose event. UUID is NOT exist.");
}

std::string ExposeTracker::addParamater(std::string address) {
    return WithRecordId(std::move(address));
}

}  // namespace dw::Quellan::Event
