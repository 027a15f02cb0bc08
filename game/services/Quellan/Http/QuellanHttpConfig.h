/*
 * Holds the text pieces from which request addresses are built and the keys used with the server.
 * HttpsClient::resolve puts HOST before a path base, addResource adds segments with SLASH, and
 * Parameter joins the query with the other separators. The constants are views of string literals,
 * valid for the whole run, while HOST is a mutable string shared by the whole program. It has to
 * be set before the first address is built, because resolve reads it at each call.
 */
#pragma once

#include <string>
#include <string_view>

namespace dw::Quellan::Http {

// The library server's protocol: separators, path bases, resource segments
// and the reply keys. HOST, the server's https origin, is a setting.
struct QuellanHttpConfig {
    // Paths such as GET_REQ_V3 begin with a slash, so a HOST that ended in one would give a double
    // slash.
    inline static std::string HOST;

    static constexpr std::string_view SLASH = "/";
    static constexpr std::string_view QUERY_STRING = "?";
    static constexpr std::string_view EQUAL = "=";
    static constexpr std::string_view AND = "&";
    static constexpr std::string_view COMMA = ",";
    static constexpr std::string_view GET_REQ_LOG = "/v3/l";
    static constexpr std::string_view GET_REQ_V3 = "/v3";
    static constexpr std::string_view REQ_RESOURCE_INSTALL = "i";
    static constexpr std::string_view REQ_RESOURCE_ACCESS = "a";
    static constexpr std::string_view REQ_RESOURCE_REFERRER = "r";
    static constexpr std::string_view REQ_RESOURCE_EXPOSE = "e";
    static constexpr std::string_view REQ_RESOURCE_CLICK = "c";
    static constexpr std::string_view REQ_RESOURCE_PAYMENT = "p";
    static constexpr std::string_view REQ_RESOURCE_AD = "ad";
    static constexpr std::string_view REQ_RESOURCE_ID = "rid";
    // These values overlap with the segments above: "i" is also REQ_RESOURCE_INSTALL and "p" also
    // REQ_RESOURCE_PAYMENT. Pick the constant by its role, since equal text lets a wrong one go
    // unnoticed.
    static constexpr std::string_view REQ_RESOURCE_PROMOTION_TYPE_IMAGE = "i";
    static constexpr std::string_view REQ_RESOURCE_PROMOTION_TYPE_SLIDE = "s";
    static constexpr std::string_view REQ_RESOURCE_PROMOTION_TYPE_VIDEO = "v";
    static constexpr std::string_view REQ_RESOURCE_PROMOTION_TYPE_PLAYABLE = "p";
    static constexpr std::string_view REQ_RESOURCE_PROMOTION_TYPE_BADGE = "b";
    static constexpr std::string_view REQ_RESOURCE_PRIVACY_POLICY = "privacyPolicy";
    static constexpr std::string_view RES_STATUS = "STATUS";
    static constexpr std::string_view RES_PARAM_BADGE_POOL = "badgePool";
    // TextLoader also sends this key, together with "cc" and "version", in its query, so a changed
    // value alters requests as well as reply parsing.
    static constexpr std::string_view RES_PARAM_GAME_ID = "gameId";
    static constexpr std::string_view RES_PARAM_ICON_URL = "iconUrl";
    static constexpr std::string_view RES_PARAM_STORE_URL = "storeUrl";
    static constexpr std::string_view RES_PARAM_CROSSPROMOTION_DATA = "cp";
    static constexpr std::string_view RES_PARAM_CROSSPROMOTION_TYPE = "type";
    static constexpr std::string_view RES_PARAM_RESOURCE_URL = "resourceUrls";
    static constexpr std::string_view RES_PARAM_RID = "rid";
    static constexpr std::string_view RES_PARAM_INTERSTITIAL_INTERVAL = "interstitialInterval";
    static constexpr std::string_view RES_PARAM_EXTRA_DATA = "extraData";
    static constexpr std::string_view RES_PARAM_FORCE_UPDATE_VERSION = "fuVersion";
    static constexpr std::string_view RES_PARAM_FORCE_STATUS = "fuStatus";
    static constexpr std::string_view RES_PARAM_FORCE_LESS_STATUS = "fuLessStatus";
    static constexpr std::string_view RES_PARAM_FORCE_TARGET_VERSION = "fuTargetVersion";
    static constexpr std::string_view RES_PARAM_FORCE_LESS_TARGET_VERSION = "fuLessTargetVersion";
    static constexpr std::string_view RES_PARAM_COUNTRY_CODE = "cc";
    static constexpr std::string_view RES_PARAM_PRIVACY_POLICY_VERSION = "version";
};

}  // namespace dw::Quellan::Http
