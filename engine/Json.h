#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct JsonMember;

// A parsed JSON value, owning its subtree. Defined here so game code reads
// server replies without naming the parser behind ParseJson. Object members
// keep their document order; a repeated key keeps its last value.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;     // arrays
    std::vector<JsonMember> members;  // objects, as (name, value)

    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    // The member of that name of an object, or nullptr (also for a value that
    // is not an object).
    const JsonValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // A number truncated toward zero and clamped to the 32-bit range (NaN
    // reads as 0); `fallback` when the value is not a number.
    int AsInt(int fallback = 0) const;

    static JsonValue Boolean(bool value);
    static JsonValue Number(double value);
    static JsonValue String(std::string value);
    static JsonValue Object();
    // Adds or replaces a member of an object.
    JsonValue& Set(std::string key, JsonValue value);
};

// One member of an object. A type of its own rather than a std::pair: a pair
// may not name the value type while that type is still being declared.
struct JsonMember {
    JsonMember(std::string name, JsonValue value)
        : first(std::move(name)), second(std::move(value)) {}

    std::string first;
    JsonValue second;
};

// Parses a whole document; nullopt (after logging on the "json" channel)
// when the text is not valid JSON or nests deeper than kMaxJsonDepth.
inline constexpr std::size_t kMaxJsonDepth = 64;
std::optional<JsonValue> ParseJson(std::string_view text);
// The compact JSON text of a value (used for logs and state dumps).
std::string ToJsonText(const JsonValue& value);

}  // namespace engine
