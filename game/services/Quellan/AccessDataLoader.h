#pragma once

#include <functional>

#include "game/services/Quellan/Http/HttpsClient.h"

namespace dw::Quellan {

// Fetches the game's access data ("/v3/l", game id, identity, "a") and reads
// it into PromotionData; the callback hears whether a promotion came.
class AccessDataLoader : public Http::HttpsClient {
public:
    std::function<void(bool)> onReceiveAccess;

    void request(std::function<void(bool)> callback);

protected:
    void onGETResponseSuccess(const engine::JsonValue& json) override;
    void onGETResponseFail() override;

private:
    void Report(bool loaded);
};

}  // namespace dw::Quellan
