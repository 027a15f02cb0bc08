/*
 * Implements lookup, conversion and building for a JSON value tree whose object members sit in a
 * vector. Find and Set both scan that vector by name, so their cost grows with the member count.
 */
#include "engine/Json.h"

#include <cmath>
#include <limits>

namespace engine {

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind != Kind::Object) {
        return nullptr;
    }
    for (const auto& [name, value] : members) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// NaN gives 0 rather than the fallback, which covers only other kinds. -2.7 becomes -2, and 1e12
// becomes the largest int; clamping comes before the cast because an out-of-range conversion is
// undefined.
int JsonValue::AsInt(int fallback) const {
    if (kind != Kind::Number) {
        return fallback;
    }
    if (std::isnan(number)) {
        return 0;
    }
    const double t = std::trunc(number);
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(t);
}

JsonValue JsonValue::Boolean(bool value) {
    JsonValue v;
    v.kind = Kind::Bool;
    v.boolean = value;
    return v;
}

JsonValue JsonValue::Number(double value) {
    JsonValue v;
    v.kind = Kind::Number;
    v.number = value;
    return v;
}

JsonValue JsonValue::String(std::string value) {
    JsonValue v;
    v.kind = Kind::String;
    v.text = std::move(value);
    return v;
}

JsonValue JsonValue::Object() {
    JsonValue v;
    v.kind = Kind::Object;
    return v;
}

// Makes the value an object whatever it was before. A replaced member keeps its position. The
// returned reference may dangle once a later Set appends, since the vector can reallocate.
JsonValue& JsonValue::Set(std::string key, JsonValue value) {
    kind = Kind::Object;
    for (auto& [name, existing] : members) {
        if (name == key) {
            existing = std::move(value);
            return existing;
        }
    }
    members.emplace_back(std::move(key), std::move(value));
    return members.back().second;
}

}  // namespace engine
