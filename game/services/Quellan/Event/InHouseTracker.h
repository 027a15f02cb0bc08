#pragma once

#include <string>
#include <string_view>

#include "game/services/Quellan/Http/HttpsClient.h"
#include "game/services/Quellan/PromotionType.h"

namespace dw::Quellan::Event {

// Base of the promotion trackers: builds the address for a promotion type
// and game id, adds the record-id query unless the type is BADGE, and sends
// it; the reply is not read.
class InHouseTracker : public Http::HttpsClient {
public:
    virtual void trigger(PromotionType type, int gameId);
    virtual std::string getUrl(PromotionType type, int gameId);
    virtual std::string addParamater(std::string address);

    // The type's path letter; empty for a value outside the enumeration.
    static std::string_view getResourceOf(PromotionType type);

protected:
    // The tracker address for `segment` ("e" or "c"), or empty after the
    // error line when no identity is stored.
    static std::string TrackerUrl(std::string_view segment, PromotionType type, int gameId,
                                  std::string_view noIdentityError);
    // Adds "rid" with the promotion's record id to a non-empty address.
    static std::string WithRecordId(std::string address);
};

}  // namespace dw::Quellan::Event
