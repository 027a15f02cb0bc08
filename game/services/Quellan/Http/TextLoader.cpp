/*
 * Fetches the privacy policy as JSON and hands it to the popup. request stores the callback,
 * builds the address and starts the base class's GET routine, whose JSON hook or failure hook then
 * ends in onReceieveText. The overrides do not call the base versions, so onGETResponse is not
 * used for these replies.
 */
#include "game/services/Quellan/Http/TextLoader.h"

#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Http/Parameter.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Util.h"
#include "game/services/Quellan/View/PrivacyPopup.h"

namespace dw::Quellan::Http {

// For game 7, region KR and version 2 the result is HOST followed by
// "/v3/privacyPolicy//?gameId=7&cc=KR&version=2".
std::string TextLoader::PrivacyUrl(int gameId, std::string_view region, int version) {
    using C = QuellanHttpConfig;
    std::string address = resolve(C::GET_REQ_V3);
    addResource(address, C::REQ_RESOURCE_PRIVACY_POLICY);
    // The segment after the text's name is itself "/": the path ends in two
    // slashes.
    addResource(address, C::SLASH);
    Parameter query(std::move(address));
    query.addParamater(C::RES_PARAM_GAME_ID, gameId);
    query.addParamater(C::RES_PARAM_COUNTRY_CODE, region);
    query.addParamater(C::RES_PARAM_PRIVACY_POLICY_VERSION, version);
    return query.getUrl();
}

void TextLoader::request(std::function<void(bool)> callback) {
    onReceieveText = std::move(callback);
    const View::PrivacyPopup* popup = privacyPopup.Get();
    // A popup that is gone counts as version 0, so the request is still sent.
    const int version = popup != nullptr ? popup->privacyPolicyVersion : 0;
    sendGETRequest(PrivacyUrl(Config::GAME_ID, Util::getRegion(), version), true);
}

std::string TextLoader::readDeafultDescription() const {
    return CrossPromotion::getCompany() == Company::Oskelby ? oskelbyDescription
                                                            : quellanDescription;
}

void TextLoader::onGETResponseSuccess(const engine::JsonValue& json) {
    // The popup gets the reply before the callback runs, so the callback can rely on it having
    // been handed over.
    if (View::PrivacyPopup* popup = privacyPopup.Get()) {
        popup->parseData(json);
    }
    if (onReceieveText) {
        onReceieveText(true);
    }
}

void TextLoader::onGETResponseFail() {
    if (onReceieveText) {
        onReceieveText(false);
    }
}

}  // namespace dw::Quellan::Http
