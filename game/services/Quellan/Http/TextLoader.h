#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "game/services/Quellan/Http/HttpsClient.h"

namespace dw::Quellan::View {
class PrivacyPopup;
}

namespace dw::Quellan::Http {

// Asks the library server for the privacy policy text of this game and
// region, passing the version the popup shows; a reply goes to the popup,
// then the callback hears whether the request succeeded.
class TextLoader : public HttpsClient {
public:
    std::function<void(bool)> onReceieveText;
    engine::Ref<View::PrivacyPopup> privacyPopup;
    // The default policy text of each brand (scene data).
    std::string quellanDescription;
    std::string oskelbyDescription;

    void request(std::function<void(bool)> callback);
    std::string readDeafultDescription() const;
    // "/v3/privacyPolicy//?gameId=..&cc=..&version=..".
    static std::string PrivacyUrl(int gameId, std::string_view region, int version);

protected:
    void onGETResponseSuccess(const engine::JsonValue& json) override;
    void onGETResponseFail() override;
};

}  // namespace dw::Quellan::Http
