/*
 * Runs one GET for the access data and tells a single stored callback how it ended. A missing
 * identity, a failed request and a reply without a promotion all reach the callback as false.
 */
#include "game/services/Quellan/AccessDataLoader.h"

#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::Quellan {

void AccessDataLoader::request(std::function<void(bool)> callback) {
    // Stored before the address is built, because the missing-identity path below already reports
    // through it, before request returns. A second request replaces the callback of the first.
    onReceiveAccess = std::move(callback);
    url = UUIDLoader::identifiedUrl({Http::QuellanHttpConfig::REQ_RESOURCE_ACCESS});
    if (url.empty()) {
        Logger::error("Can NOT request access data. UUID is NOT exist.");
        Report(false);
        return;
    }
    sendGETRequestAsync(true);
}

void AccessDataLoader::onGETResponseSuccess(const engine::JsonValue& json) {
    // The reply must be read in first, since the answer passed on is taken from PromotionData and
    // not from the reply.
    PromotionData::setData(json);
    Report(!PromotionData::isPromotionDataNull());
}

void AccessDataLoader::onGETResponseFail() {
    Report(false);
}

void AccessDataLoader::Report(bool loaded) {
    if (onReceiveAccess) {
        onReceiveAccess(loaded);
    }
}

}  // namespace dw::Quellan
