/*
 * Holds the sending steps shared by the click and expose trackers. trigger asks the subclass for
 * an address, lets it add the record id, and sends. An empty address means "do not send" and
 * passes through each step unchanged.
 */
#include "game/services/Quellan/Event/InHouseTracker.h"

#include "game/services/Quellan/Http/Parameter.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::Quellan::Event {

using Http::QuellanHttpConfig;

void InHouseTracker::trigger(PromotionType type, int gameId) {
    std::string address = getUrl(type, gameId);
    // The record id belongs to the cross promotion and not to a badge's game, so a badge click
    // goes out without it.
    if (type != PromotionType::BADGE) {
        address = addParamater(std::move(address));
    }
    // Tested after addParamater, which is fine only while overrides hand an empty address back
    // empty, as WithRecordId does.
    if (address.empty()) {
        return;
    }
    sendGETRequest(std::move(address), false);
}

// The base has no address of its own, so a plain InHouseTracker sends nothing.
std::string InHouseTracker::getUrl(PromotionType, int) {
    return {};
}

std::string InHouseTracker::addParamater(std::string address) {
    return address;
}

std::string_view InHouseTracker::getResourceOf(PromotionType type) {
    switch (type) {
        case PromotionType::IMAGE:
            return QuellanHttpConfig::REQ_RESOURCE_PROMOTION_TYPE_IMAGE;
        case PromotionType::SLIDE:
            return QuellanHttpConfig::REQ_RESOURCE_PROMOTION_TYPE_SLIDE;
        case PromotionType::VIDEO:
            return QuellanHttpConfig::REQ_RESOURCE_PROMOTION_TYPE_VIDEO;
        case PromotionType::PLAYABLE:
            return QuellanHttpConfig::REQ_RESOURCE_PROMOTION_TYPE_PLAYABLE;
        case PromotionType::BADGE:
            return QuellanHttpConfig::REQ_RESOURCE_PROMOTION_TYPE_BADGE;
    }
    return {};
}

// Joins segment, type letter and id in that order: a click on game 7 ends in "c", the letter, "7".
std::string InHouseTracker::TrackerUrl(std::string_view segment, PromotionType type, int gameId,
                                       std::string_view noIdentityError) {
    const std::string id = std::to_string(gameId);
    std::string address = UUIDLoader::identifiedUrl({segment, getResourceOf(type), id});
    if (address.empty()) {
        Logger::error(noIdentityError);
    }
    return address;
}

std::string InHouseTracker::WithRecordId(std::string address) {
    // Adding a query to an empty address would make it non-empty and get past the check in
    // trigger.
    if (address.empty()) {
        return address;
    }
    Http::Parameter parameter(std::move(address));
    // Read from the promotion held at this moment, not looked up by the game id given to trigger.
    parameter.addParamater(QuellanHttpConfig::REQ_RESOURCE_ID,
                           PromotionData::crossPromotionData.rId);
    return parameter.getUrl();
}

}  // namespace dw::Quellan::Event
