/*
 * Spreads one access reply over the app: setData hands the same JSON object to a row of readers,
 * which fill PromotionData's static members. The interval is the exception, as it goes to the
 * Interstitial component found in the running scene. Wrong or missing fields become defaults or
 * leave state alone, and nothing is reported back to the caller. The update rule rests on
 * parseVersion, which turns dotted versions into comparable integers.
 */
#include "game/services/Quellan/PromotionData.h"

#include <cstdint>
#include <string>

#include "engine/Runtime.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/Http/QuellanHttpConfig.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/Logger.h"

namespace dw::Quellan {

using Http::QuellanHttpConfig;

namespace {

// A missing key reads as 0, the same fallback that is handed to AsInt.
int IntOf(const engine::JsonValue& object, std::string_view key) {
    const engine::JsonValue* v = object.Find(key);
    return v == nullptr ? 0 : v->AsInt(0);
}

std::string TextOf(const engine::JsonValue& object, std::string_view key) {
    const engine::JsonValue* v = object.Find(key);
    return v != nullptr && v->IsString() ? v->text : std::string();
}

// The view borrows the characters held by the JSON value, so it must not outlive the reply.
std::optional<std::string_view> OptionalTextOf(const engine::JsonValue& object,
                                               std::string_view key) {
    const engine::JsonValue* v = object.Find(key);
    if (v == nullptr || !v->IsString()) {
        return std::nullopt;
    }
    return std::string_view(v->text);
}

engine::JsonValue UpdateObject(bool isUpdate) {
    engine::JsonValue o = engine::JsonValue::Object();
    o.Set("isUpdate", engine::JsonValue::Boolean(isUpdate));
    return o;
}

// An empty array counts like a missing one, so a reply cannot empty the pool. The new list is
// built aside and moved in whole. With 300 entries the first 256 are kept and a warning is logged.
void ReadBadgePool(const engine::JsonValue& reply) {
    const engine::JsonValue* pool = reply.Find(QuellanHttpConfig::RES_PARAM_BADGE_POOL);
    if (pool == nullptr || !pool->IsArray() || pool->items.empty()) {
        return;
    }
    std::vector<Badge::BadgeData> next;
    const std::size_t n = std::min(pool->items.size(), PromotionData::kMaxBadgePool);
    if (n < pool->items.size()) {
        Logger::warning("Badge pool is too long. Only the first " + std::to_string(n) +
                        " are kept.");
    }
    next.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const engine::JsonValue& entry = pool->items[i];
        // An entry with missing fields still takes a place, with 0 or empty text in them.
        next.push_back({.gameId = IntOf(entry, QuellanHttpConfig::RES_PARAM_GAME_ID),
                        .iconUrl = TextOf(entry, QuellanHttpConfig::RES_PARAM_ICON_URL),
                        .storeUrl = TextOf(entry, QuellanHttpConfig::RES_PARAM_STORE_URL)});
    }
    PromotionData::badgePool = std::move(next);
}

// The reset comes before the checks, so a reply without a promotion object leaves a default record
// and not the previous promotion.
void ReadPromotion(const engine::JsonValue& reply) {
    CrossPromotionData& cp = PromotionData::crossPromotionData;
    cp = CrossPromotionData{};
    const engine::JsonValue* data = reply.Find(QuellanHttpConfig::RES_PARAM_CROSSPROMOTION_DATA);
    if (data == nullptr || !data->IsObject()) {
        return;
    }
    cp.gameId = IntOf(*data, QuellanHttpConfig::RES_PARAM_GAME_ID);
    cp.type =
        PromotionData::getType(TextOf(*data, QuellanHttpConfig::RES_PARAM_CROSSPROMOTION_TYPE));
    // Entries that are not strings are dropped here, before TextureLifeCycle::load takes the size
    // of this list as the number of images to wait for.
    if (const auto* urls = data->Find(QuellanHttpConfig::RES_PARAM_RESOURCE_URL);
        urls != nullptr && urls->IsArray()) {
        for (const auto& u : urls->items) {
            if (u.IsString()) {
                cp.resourceUrl.push_back(u.text);
            }
        }
    }
    cp.storeUrl = TextOf(*data, QuellanHttpConfig::RES_PARAM_STORE_URL);
    cp.rId = IntOf(*data, QuellanHttpConfig::RES_PARAM_RID);
}

void ReadInterval(const engine::JsonValue& reply) {
    const engine::JsonValue* v = reply.Find(QuellanHttpConfig::RES_PARAM_INTERSTITIAL_INTERVAL);
    if (v == nullptr) {
        return;
    }
    // The component is looked up by object name on each reply. With no current runtime the pointer
    // stays null and the case ends in the same error as a missing object.
    Interstitial* pacing = nullptr;
    if (engine::Runtime::HasCurrent()) {
        if (engine::GameObject* o = engine::Runtime::Current().Find(Interstitial::kObjectName)) {
            pacing = o->GetComponent<Interstitial>();
        }
    }
    if (pacing == nullptr) {
        Logger::error("Interstitial Null Reference. The interval is NOT set.");
        return;
    }
    pacing->setInterval(v->AsInt(0));
}

// The "less" rule wins over the target list when both are switched on. A version that does not
// parse ends the function at once and leaves forceUpdate as it was.
void ReadForceUpdate(const engine::JsonValue& reply) {
    if (!reply.Has(QuellanHttpConfig::RES_PARAM_FORCE_UPDATE_VERSION)) {
        return;
    }
    const int status = IntOf(reply, QuellanHttpConfig::RES_PARAM_FORCE_STATUS);
    const int lessStatus = IntOf(reply, QuellanHttpConfig::RES_PARAM_FORCE_LESS_STATUS);
    const std::string targets = TextOf(reply, QuellanHttpConfig::RES_PARAM_FORCE_TARGET_VERSION);
    const auto lessTarget =
        OptionalTextOf(reply, QuellanHttpConfig::RES_PARAM_FORCE_LESS_TARGET_VERSION);
    const int app = PromotionData::parseVersion(Config::APP_VERSION);
    if (app == -1) {
        return;
    }
    if (lessStatus == 1) {
        const int less = PromotionData::parseVersion(lessTarget);
        if (less == -1) {
            return;
        }
        // The bound is inclusive: app 1.2.3 (1002003) is told to update for a limit of 1.2.3 or
        // 1.3.0 (1003000), but not for 1.2.2 (1002002).
        if (app <= less) {
            PromotionData::forceUpdate = UpdateObject(true);
        }
    } else if (status == 1) {
        std::string_view rest = targets;
        for (;;) {
            const auto comma = rest.find(',');
            // The last entry has no comma, and substr with npos then takes all that is left. A
            // space is not a digit, so "1.2.0, 1.2.3" fails at its second entry unless the first
            // one matched.
            const int v = PromotionData::parseVersion(rest.substr(0, comma));
            if (v == -1) {
                return;
            }
            if (v == app) {
                PromotionData::forceUpdate = UpdateObject(true);
                break;
            }
            if (comma == std::string_view::npos) {
                break;
            }
            rest = rest.substr(comma + 1);
        }
    }
    // False is written only while no answer is held; an existing one stays.
    if (!PromotionData::forceUpdate) {
        PromotionData::forceUpdate = UpdateObject(false);
    }
}

}  // namespace

void PromotionData::setData(const engine::JsonValue& reply) {
    ReadBadgePool(reply);
    ReadPromotion(reply);
    ReadInterval(reply);
    // The value is copied whole, whatever its JSON type, so it does not depend on the reply's
    // lifetime.
    if (const engine::JsonValue* extra = reply.Find(QuellanHttpConfig::RES_PARAM_EXTRA_DATA)) {
        extraData = *extra;
    }
    ReadForceUpdate(reply);
}

// Only gameId decides; a record without image addresses can still count as present.
bool PromotionData::isPromotionDataNull() {
    return crossPromotionData.gameId == Constants::VALUE_INT_NULL;
}

int PromotionData::parseVersion(std::optional<std::string_view> text) {
    if (!text) {
        return -1;
    }
    // Unsigned arithmetic wraps by definition; the result is read back as a
    // 32-bit two's complement value.
    std::uint32_t value = 0;
    std::string_view rest = *text;
    for (;;) {
        const auto dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        // This rejects an empty text, "1..2" and a trailing dot as in "1.".
        if (part.empty()) {
            return -1;
        }
        // A part must itself be a 32-bit decimal number.
        std::uint64_t partValue = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') {
                return -1;
            }
            partValue = partValue * 10u + static_cast<std::uint64_t>(c - '0');
            // Checking after each digit keeps the 64-bit sum from overflowing, however long the
            // part is.
            if (partValue > 2147483647u) {
                return -1;
            }
        }
        value = value * 1000u + static_cast<std::uint32_t>(partValue);
        if (dot == std::string_view::npos) {
            break;
        }
        rest = rest.substr(dot + 1);
    }
    const auto result = static_cast<std::int32_t>(value);
    return result < 0 ? -1 : result;
}

// The match is exact, and other text, including the empty text of a missing field, falls back to
// IMAGE.
PromotionType PromotionData::getType(std::string_view text) {
    if (text == "slide") {
        return PromotionType::SLIDE;
    }
    return PromotionType::IMAGE;
}

void PromotionData::Clear() {
    badgePool.clear();
    crossPromotionData = CrossPromotionData{};
    extraData.reset();
    forceUpdate.reset();
}

}  // namespace dw::Quellan
