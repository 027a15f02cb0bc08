/*
 * Checks the library's text and data rules without a server: building addresses, judging
 * responses, normalizing regions, folding versions, naming cache files and reading the access
 * reply. Replies go as JSON text through Parse into PromotionData::setData, and the tests read the
 * static fields it fills. Those fields keep their values between replies, so the AccessReply
 * fixture clears them around each test. The version folding tested here is also what the
 * force-update rule compares.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "game/services/Quellan/CacheName.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/Http/HttpsClient.h"
#include "game/services/Quellan/Http/Parameter.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/Util.h"

namespace {

using dw::Quellan::PromotionData;
using dw::Quellan::Http::HttpsClient;
using dw::Quellan::Http::Parameter;

TEST(QuellanParameter, PairsAreJoinedAndValuesEscaped) {
    // The first pair is joined with a question mark and later ones with an ampersand, in the order
    // they were added.
    Parameter p("https://h/v3");
    p.addParamater("gameId", 7);
    p.addParamater("cc", "DE");
    EXPECT_EQ(p.getUrl(), "https://h/v3?gameId=7&cc=DE");

    Parameter hostile("x");
    // Separators inside a value must be escaped or they would start a new pair. A space becomes
    // %20 rather than a plus, é becomes its two UTF-8 bytes %C3%A9, and the tilde stays as it is.
    hostile.addParamater("referrer", "a&b=c d/é~");
    EXPECT_EQ(hostile.getUrl(), "x?referrer=a%26b%3Dc%20d%2F%C3%A9~");

    Parameter list("x");
    // An empty list still writes its key. Items are joined with a comma first and escaped
    // afterwards, so the comma appears as %2C.
    list.addParamater("v", std::vector<std::string>{});
    list.addParamater("w", std::vector<std::string>{"a", "b"});
    EXPECT_EQ(list.getUrl(), "x?v=&w=a%2Cb");
}

TEST(QuellanAddress, ResourceIdIsTheLastSegment) {
    // The id is what follows the last slash: the whole text if there is none, and nothing if the
    // address ends in one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://h/img/promo.png", "promo.png"},
        {"promo.png", "promo.png"},
        {"https://h/img/", ""},
        {"", ""},
    };
    for (const auto& [address, id] : cases) {
        EXPECT_EQ(HttpsClient::resourceIdOf(address), id) << address;
    }
    std::string a = "https://h/v3/l";
    // Changes the address in place, adding a slash and the value, so the order of calls is the
    // order of segments.
    HttpsClient::addResource(a, 7);
    HttpsClient::addResource(a, "a");
    EXPECT_EQ(a, "https://h/v3/l/7/a");
}

TEST(QuellanStatus, OnlyTheNumericCodeDecidesSuccess) {
    struct Case {
        engine::HttpResponse response;
        bool success;
        std::string line;
    };
    // Success means exactly 200, 301 or 302, so even 204 fails. 2000 begins with the digits of 200
    // but is a different number, and having no known reason phrase, its line ends after the code.
    const std::vector<Case> cases = {
        {{.status = 200}, true, "HTTP/1.1 200 OK"},
        {{.status = 301}, true, "HTTP/1.1 301 Moved Permanently"},
        {{.status = 302}, true, "HTTP/1.1 302 Found"},
        {{.status = 404}, false, "HTTP/1.1 404 Not Found"},
        {{.status = 500}, false, "HTTP/1.1 500 Internal Server Error"},
        {{.status = 2000}, false, "HTTP/1.1 2000"},
        {{.status = 204}, false, "HTTP/1.1 204 No Content"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpsClient::isSuccess(c.response), c.success) << c.line;
        EXPECT_EQ(HttpsClient::getStatusCode(c.response), c.line);
    }
    // A transport error outweighs the status: despite the 200 this is no success, and there is no
    // status line to report.
    const engine::HttpResponse error{.error = "refused", .status = 200};
    EXPECT_FALSE(HttpsClient::isSuccess(error));
    EXPECT_TRUE(HttpsClient::isRequestError(error));
    EXPECT_FALSE(HttpsClient::getStatusCode(error).has_value());
}

TEST(QuellanUtil, RegionIsTwoLettersUpperCaseOrZZ) {
    // Exactly two letters are accepted, in either case; a digit, a wrong length or empty text
    // gives ZZ.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"de", "DE"}, {"US", "US"}, {"123", "ZZ"}, {"", "ZZ"}, {"d1", "ZZ"}, {"deu", "ZZ"}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(dw::Quellan::Util::NormalizeRegion(in), out) << in;
    }
}

TEST(QuellanVersion, PartsFoldByThousandsAndBadTextGivesMinusOne) {
    // Each step multiplies the value so far by 1000 and adds the next part in 32 bits: 1.4.0 gives
    // (1 x 1000 + 4) x 1000 + 0 = 1004000. An empty, signed or non-numeric part spoils the whole
    // text. A negative end result also reads as -1, while 5000.0.0.0 is 5000000000000, which
    // leaves 658067456 modulo 2^32.
    const std::vector<std::pair<std::optional<std::string_view>, int>> cases = {
        {"1.4.0", 1004000},
        {"1.2.3", 1002003},
        {"2.10", 2010},
        {"7", 7},
        {"1.0.x", -1},
        {"", -1},
        {"1..2", -1},
        {std::nullopt, -1},
        {"-1.2", -1},
        {"99999999999", -1},  // a part beyond 32 bits
        {"2147.483.647", 2147483647},
        {"2147.483.648", -1},       // wraps negative
        {"5000.0.0.0", 658067456},  // wraps past the sign back to positive
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(PromotionData::parseVersion(text), value) << text.value_or("(none)");
    }
    EXPECT_LT(PromotionData::parseVersion("1.1.99"), PromotionData::parseVersion("1.2.3"));
    EXPECT_LT(PromotionData::parseVersion("1.2.3"), PromotionData::parseVersion("1.3.0"));
    // 2010 against 2009, where comparing the texts would put 2.9 ahead. The order holds between
    // versions with equally many parts, since 7 alone folds to 7 but 1.0.0 to 1000000.
    EXPECT_GT(PromotionData::parseVersion("2.10"), PromotionData::parseVersion("2.9"));
}

TEST(QuellanCacheName, NamesAreSafeFileNames) {
    using dw::Quellan::CacheName;
    EXPECT_EQ(CacheName::Safe("promo.png"), "promo.png");
    // Dots are kept and the slash is escaped, so dots within a longer name cannot act as a path
    // step. Names that are nothing but one or two dots, or empty, are refused.
    EXPECT_EQ(CacheName::Safe("a b/..%"), "a%20b%2F..%25");
    EXPECT_EQ(CacheName::Safe(".."), std::nullopt);
    EXPECT_EQ(CacheName::Safe("."), std::nullopt);
    EXPECT_EQ(CacheName::Safe(""), std::nullopt);
    // The two names differ only in their 301st character. Both results must fit kMaxLength and
    // still differ, so cutting off the end would not be enough.
    const std::string longA(300, 'a');
    const std::string longB = longA + "b";
    const auto a = CacheName::Safe(longA);
    const auto b = CacheName::Safe(longB);
    ASSERT_TRUE(a && b);
    EXPECT_LE(a->size(), CacheName::kMaxLength);
    EXPECT_NE(*a, *b);
    // The port belongs to the host, so servers on different ports count as different hosts.
    // Without a scheme there is no host.
    EXPECT_EQ(CacheName::HostOf("https://127.0.0.1:8443/img/x.png"), "127.0.0.1:8443");
    EXPECT_EQ(CacheName::HostOf("x.png"), "");
}

// Text that does not parse fails the test but yields an empty value, so the caller can carry on.
engine::JsonValue Parse(const std::string& text) {
    auto v = engine::ParseJson(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(engine::JsonValue{});
}

class AccessReply : public ::testing::Test {
protected:
    void SetUp() override {
        PromotionData::Clear();
        dw::Quellan::Config::APP_VERSION = "1.4.0";
    }
    void TearDown() override { PromotionData::Clear(); }
    // Keeps three outcomes apart: no value means that no decision was recorded, which is not the
    // same as a recorded false.
    static std::optional<bool> IsUpdate() {
        if (!PromotionData::forceUpdate) {
            return std::nullopt;
        }
        return PromotionData::forceUpdate->Find("isUpdate")->boolean;
    }
};

TEST_F(AccessReply, PromotionIsReadAndClearedByEachReply) {
    // The reply mixes good and odd values: 42.9 is cut to 42, the type "video" falls back to
    // IMAGE, and the 3 among the addresses is dropped because it is not a string.
    PromotionData::setData(Parse(
        R"({"cp":{"gameId":42.9,"type":"video","resourceUrls":["u1","u2",3],"storeUrl":"s","rid":7},)"
        R"("badgePool":[{"gameId":31,"iconUrl":"i","storeUrl":"t"},{"gameId":1e300}],)"
        R"("extraData":{"k":1}})"));
    const auto& cp = PromotionData::crossPromotionData;
    EXPECT_EQ(cp.gameId, 42);
    EXPECT_EQ(cp.type, dw::Quellan::PromotionType::IMAGE);
    EXPECT_EQ(cp.resourceUrl, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(cp.storeUrl, "s");
    EXPECT_EQ(cp.rId, 7);
    ASSERT_EQ(PromotionData::badgePool.size(), 2u);
    EXPECT_EQ(PromotionData::badgePool[0].iconUrl, "i");
    EXPECT_EQ(PromotionData::badgePool[1].gameId, 2147483647);  // clamped, not undefined
    ASSERT_TRUE(PromotionData::extraData.has_value());

    // No "cp": the record is emptied, the badge list and extra data stay.
    PromotionData::setData(Parse(R"({"badgePool":[]})"));
    EXPECT_TRUE(PromotionData::isPromotionDataNull());
    EXPECT_EQ(PromotionData::badgePool.size(), 2u);
    EXPECT_TRUE(PromotionData::extraData.has_value());

    PromotionData::setData(Parse(R"({"cp":{"type":"slide"}})"));
    EXPECT_EQ(PromotionData::crossPromotionData.gameId, 0);  // missing numbers read 0
    EXPECT_EQ(PromotionData::crossPromotionData.type, dw::Quellan::PromotionType::SLIDE);
}

TEST_F(AccessReply, AnAbsurdBadgePoolIsCapped) {
    std::string pool = R"({"badgePool":[)";
    for (int i = 0; i < 1000; ++i) {
        pool += (i ? "," : "") + std::string(R"({"gameId":1})");
    }
    // The oversized list is shortened to the limit, not rejected as a whole.
    PromotionData::setData(Parse(pool + "]}"));
    EXPECT_EQ(PromotionData::badgePool.size(), PromotionData::kMaxBadgePool);
}

TEST_F(AccessReply, ForceUpdateRule) {
    struct Case {
        std::string fields;
        std::optional<bool> isUpdate;
    };
    // The app is 1.4.0. The "fuLess" pair asks for an update when the app is at or below the
    // target: 1004000 against 1.3.9 = 1003009 gives false. The "fu" pair lists single versions and
    // needs one equal to the app's. An unreadable version leaves no decision, even if a matching
    // one follows it, and status 0 records false despite a match.
    const std::vector<Case> cases = {
        {R"("fuLessStatus":1,"fuLessTargetVersion":"1.4.0")", true},
        {R"("fuLessStatus":1,"fuLessTargetVersion":"1.3.9")", false},
        {R"("fuLessStatus":1,"fuLessTargetVersion":"bad")", std::nullopt},
        {R"("fuStatus":1,"fuTargetVersion":"1.0.0,1.4.0")", true},
        {R"("fuStatus":1,"fuTargetVersion":"1.0.x,1.4.0")", std::nullopt},
        {R"("fuStatus":1,"fuTargetVersion":"1.0.0,1.3.0")", false},
        {R"("fuStatus":0,"fuTargetVersion":"1.4.0")", false},
    };
    for (const auto& c : cases) {
        PromotionData::Clear();
        // Only the presence of "fuVersion" counts; text serves here as well as the number used
        // below.
        PromotionData::setData(Parse(R"({"fuVersion":"x",)" + c.fields + "}"));
        EXPECT_EQ(IsUpdate(), c.isUpdate) << c.fields;
    }
    // Without "fuVersion" nothing is read; a false result never replaces an
    // earlier true one.
    PromotionData::Clear();
    PromotionData::setData(Parse(R"({"fuLessStatus":1,"fuLessTargetVersion":"9.0.0"})"));
    EXPECT_EQ(IsUpdate(), std::nullopt);
    PromotionData::setData(
        Parse(R"({"fuVersion":1,"fuLessStatus":1,"fuLessTargetVersion":"9.0.0"})"));
    // On its own this reply would give false, as 1004000 is above 1000000, but the true from 9.0.0
    // stands because nothing was cleared in between.
    PromotionData::setData(
        Parse(R"({"fuVersion":1,"fuLessStatus":1,"fuLessTargetVersion":"1.0.0"})"));
    EXPECT_EQ(IsUpdate(), true);
    // The app's own version now folds to -1. Compared as a plain number it would lie below every
    // target and force an update, so an unreadable version must end in no decision.
    dw::Quellan::Config::APP_VERSION = "1.4.beta";
    PromotionData::Clear();
    PromotionData::setData(
        Parse(R"({"fuVersion":1,"fuLessStatus":1,"fuLessTargetVersion":"9.0.0"})"));
    EXPECT_EQ(IsUpdate(), std::nullopt);
}

TEST(QuellanJson, DeepNestingIsRefused) {
    // Ten thousand open brackets must come back as a plain refusal rather than exhaust the stack,
    // while ordinary nesting still parses.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    EXPECT_FALSE(engine::ParseJson(deep).has_value());
    EXPECT_TRUE(engine::ParseJson("[[[1]]]").has_value());
}

}  // namespace
