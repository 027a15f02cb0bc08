/*
 * Keeps the latest referrer text and sends it as a query value when asked. Receiving does not send
 * anything by itself: request has to be called, for example by one of the receivers.
 */
#include "game/services/Quellan/AndroidReferrerRequester.h"

#include "game/services/Quellan/Http/Parameter.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::Quellan {

void AndroidReferrerRequester::onNativeMessageReceive(std::string_view text) {
    // Stored before the receivers run, so that one of them can call request, which reads this
    // member.
    message = std::string(text);
    // Runs over a copy, so a receiver may add to the list without upsetting the loop; what it adds
    // first runs with the next message.
    const auto receivers = onMessageReceive;
    for (const auto& receiver : receivers) {
        if (receiver) {
            receiver();
        }
    }
}

void AndroidReferrerRequester::request() {
    std::string address =
        UUIDLoader::identifiedUrl({Http::QuellanHttpConfig::REQ_RESOURCE_REFERRER});
    if (address.empty()) {
        Logger::error("Can NOT send referrer. UUID is NOT exist.");
        return;
    }
    Http::Parameter parameter(std::move(address));
    parameter.addParamater("referrer", message);
    sendGETRequest(parameter.getUrl(), false);
}

}  // namespace dw::Quellan
