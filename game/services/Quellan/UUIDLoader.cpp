/*
 * Builds request addresses around the install's identity and keeps that identity both in the
 * static uuid and in the preference store. request() sends the install address; a reply with a
 * well-formed uuid is saved in both places before the base class handles the success, and a reply
 * without one takes the failure path. identifiedUrl loads the identity on demand through
 * uuidInUse.
 */
#include "game/services/Quellan/UUIDLoader.h"

#include "engine/PlayerPrefs.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/Util.h"

namespace dw::Quellan {

using Http::QuellanHttpConfig;

bool UUIDLoader::IsValidId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) {
        return false;
    }
    for (const char c : id) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool UUIDLoader::hasUUID() {
    return engine::PlayerPrefs::HasKey(PREF_UUID);
}

void UUIDLoader::setUUID() {
    if (!hasUUID()) {
        return;
    }
    std::string stored = engine::PlayerPrefs::GetString(PREF_UUID);
    // A malformed stored value is not loaded, so uuid keeps what it held before.
    if (!IsValidId(stored)) {
        Logger::error("Stored UUID is NOT valid.");
        return;
    }
    uuid = std::move(stored);
}

const std::string& UUIDLoader::uuidInUse() {
    if (uuid.empty()) {
        setUUID();
    }
    return uuid;
}

std::string UUIDLoader::identifiedUrl(std::initializer_list<std::string_view> segments) {
    // The store is asked even when uuid is already loaded. The uuidInUse() call also fills uuid,
    // which is read directly below.
    if (!hasUUID() || uuidInUse().empty()) {
        return {};
    }
    std::string address = resolve(QuellanHttpConfig::GET_REQ_LOG);
    addResource(address, Config::GAME_ID);
    addResource(address, uuid);
    for (const std::string_view segment : segments) {
        addResource(address, segment);
    }
    return address;
}

std::string UUIDLoader::InstallUrl() {
    std::string address = resolve(QuellanHttpConfig::GET_REQ_LOG);
    addResource(address, Config::GAME_ID);
    addResource(address, QuellanHttpConfig::REQ_RESOURCE_INSTALL);
    addResource(address, "android");
    addResource(address, Util::getRegion());
    // With tracking off the default id goes out silently; with tracking on, a malformed id also
    // falls back to the default but logs a warning.
    const bool useDeviceId = isTrackingEnabled && IsValidId(advertisingId);
    if (isTrackingEnabled && !useDeviceId) {
        Logger::warning("Advertising id is NOT valid. The default id is sent.");
    }
    addResource(address,
                useDeviceId ? std::string_view(advertisingId) : VALUE_DEFAULT_ADVERTISING_ID);
    return address;
}

void UUIDLoader::request(std::function<void(bool)> callback) {
    onGETResponse = std::move(callback);
    url = InstallUrl();
    sendGETRequestAsync(true);
}

void UUIDLoader::onGetUrl(std::string address) {
    url = std::move(address);
    sendGETRequestAsync(true);
}

void UUIDLoader::onGETResponseSuccess(const engine::JsonValue& json) {
    const engine::JsonValue* id = json.Find("uuid");
    // The order matters: the text is read only once the entry is known to exist and to be a
    // string.
    if (id == nullptr || !id->IsString() || !IsValidId(id->text)) {
        Logger::error("Install reply has no valid uuid.");
        onGETResponseFail();
        return;
    }
    uuid = id->text;
    engine::PlayerPrefs::SetString(PREF_UUID, uuid);
    // The base handling runs last, so whatever it triggers already finds the new identity.
    HttpsClient::onGETResponseSuccess(json);
}

}  // namespace dw::Quellan
