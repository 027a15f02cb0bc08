#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/services/Quellan/Http/HttpsClient.h"

namespace dw::Quellan {

// Asks the library server for the install's identity and keeps it in the
// preference store under "quellanUUID"; the identity in use is `uuid`.
class UUIDLoader : public Http::HttpsClient {
public:
    inline static std::string uuid;
    static constexpr std::string_view PREF_UUID = "quellanUUID";
    inline static bool isTrackingEnabled = false;
    inline static std::string advertisingId;
    static constexpr std::string_view VALUE_DEFAULT_ADVERTISING_ID =
        "00000000-0000-0000-0000-000000000000";
    static constexpr std::size_t kMaxIdLength = 64;

    static bool hasUUID();
    // Loads the stored identity into `uuid` when it is there and well-formed.
    static void setUUID();
    // The identity in use, read from the store on first use: empty when none
    // is stored.
    static const std::string& uuidInUse();
    // 1 to 64 of [A-Za-z0-9-]: what may stand as one path segment.
    static bool IsValidId(std::string_view id);

    // Sends the install request; the callback hears whether an identity came.
    void request(std::function<void(bool)> callback);
    // The same kind of request to a given address.
    void onGetUrl(std::string address);
    // The address "/v3/l", game id, identity in use, then the segments; empty
    // when no identity is stored (the caller logs why).
    static std::string identifiedUrl(std::initializer_list<std::string_view> segments);
    // The install request's address.
    static std::string InstallUrl();

protected:
    void onGETResponseSuccess(const engine::JsonValue& json) override;
};

}  // namespace dw::Quellan
