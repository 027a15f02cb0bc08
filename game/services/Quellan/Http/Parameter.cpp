/*
 * Appends pairs to the address held in url. The int and list versions turn their input into text
 * and pass it to the text version, which writes the separator and escapes the value. Keys are
 * written as given, so they must already fit a query.
 */
#include "game/services/Quellan/Http/Parameter.h"

#include "game/services/Quellan/Http/QuellanHttpConfig.h"

namespace dw::Quellan::Http {

std::string Parameter::Escape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Bytes from 0x80 up can be negative as char; the unsigned form keeps the table index
        // within 0 to 15. A comma is 0x2C, so 2 and 12 give "%2C".
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                                (u >= '0' && u <= '9') || u == '-' || u == '.' || u == '_' ||
                                u == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        }
    }
    return out;
}

void Parameter::addParamater(std::string_view key, std::string_view value) {
    url += isFirstParameter ? QuellanHttpConfig::QUERY_STRING : QuellanHttpConfig::AND;
    url += key;
    url += QuellanHttpConfig::EQUAL;
    url += Escape(value);
    isFirstParameter = false;
}

void Parameter::addParamater(std::string_view key, int value) {
    addParamater(key, std::to_string(value));
}

void Parameter::addParamater(std::string_view key, std::span<const std::string> values) {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            joined += QuellanHttpConfig::COMMA;
        }
        joined += values[i];
    }
    // The separators are escaped too: "a" and "b" arrive as "a%2Cb".
    addParamater(key, joined);
}

}  // namespace dw::Quellan::Http
