// The JSON reader and writer behind engine::ParseJson and engine::ToJsonText.
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Depth is checked while parsing (the callback sees every nesting start), so
// a hostile reply of deep brackets never reaches the recursive conversion.
JsonValue Convert(const nlohmann::json& j) {
    JsonValue v;
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            v.kind = JsonValue::Kind::Bool;
            v.boolean = j.get<bool>();
            break;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            v.kind = JsonValue::Kind::Number;
            // Integers and fractions share one double, so whole numbers past 2^53 may be rounded:
            // 9007199254740993 becomes 9007199254740992.
            v.number = j.get<double>();
            break;
        case nlohmann::json::value_t::string:
            v.kind = JsonValue::Kind::String;
            v.text = j.get<std::string>();
            break;
        case nlohmann::json::value_t::array:
            v.kind = JsonValue::Kind::Array;
            v.items.reserve(j.size());
            for (const auto& item : j) {
                v.items.push_back(Convert(item));
            }
            break;
        case nlohmann::json::value_t::object:
            v.kind = JsonValue::Kind::Object;
            // nlohmann::json sorts its keys, so {"b":1,"a":2} gives the members a, b. Of a
            // repeated key the last value remains.
            v.members.reserve(j.size());
            for (auto it = j.begin(); it != j.end(); ++it) {
                v.members.emplace_back(it.key(), Convert(it.value()));
            }
            break;
        default:
            break;
    }
    return v;
}

nlohmann::json ConvertBack(const JsonValue& v) {
    switch (v.kind) {
        case JsonValue::Kind::Bool:
            return v.boolean;
        case JsonValue::Kind::Number:
            // Stored as a double, so a 3 that was read comes out as 3.0; NaN and infinity are
            // written as null.
            return v.number;
        case JsonValue::Kind::String:
            return v.text;
        case JsonValue::Kind::Array: {
            // Made an array explicitly, so that one without items is written as [] and not as
            // null.
            auto out = nlohmann::json::array();
            for (const auto& item : v.items) {
                out.push_back(ConvertBack(item));
            }
            return out;
        }
        case JsonValue::Kind::Object: {
            auto out = nlohmann::json::object();
            for (const auto& [key, item] : v.members) {
                out[key] = ConvertBack(item);
            }
            return out;
        }
        case JsonValue::Kind::Null:
            break;
    }
    return nullptr;
}

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text) {
    bool tooDeep = false;
    // The outermost bracket has depth 0, so exactly kMaxJsonDepth levels pass: with a limit of 3,
    // [[[1]]] is accepted and a fourth bracket sets the flag. From then on the callback refuses
    // whatever follows, which keeps the parser from building it.
    const auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            static_cast<std::size_t>(depth) >= kMaxJsonDepth) {
            tooDeep = true;
        }
        return !tooDeep;
    };
    // The last argument turns exceptions off: malformed text gives a discarded value instead. A
    // document refused by the callback does not come back that way, so tooDeep has to be tested on
    // its own, and first.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep) {
        Log::Error("json", "document nests deeper than " + std::to_string(kMaxJsonDepth));
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        Log::Error("json", "not valid JSON");
        return std::nullopt;
    }
    return Convert(parsed);
}

std::string ToJsonText(const JsonValue& value) {
    // Compact output on one line; invalid UTF-8 is replaced, where the default handler would
    // throw.
    return ConvertBack(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
