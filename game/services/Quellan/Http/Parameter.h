#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dw::Quellan::Http {

// Builds a query onto an address: "?" before the first pair, "&" before
// every further one; values are percent-encoded as a query component.
class Parameter {
public:
    explicit Parameter(std::string prefix) : url(std::move(prefix)) {}

    void addParamater(std::string_view key, std::string_view value);
    void addParamater(std::string_view key, int value);
    // The values joined by ","; an empty list gives an empty value.
    void addParamater(std::string_view key, std::span<const std::string> values);
    const std::string& getUrl() const { return url; }

    // Every byte outside the unreserved set (letters, digits, "-._~") as "%"
    // and two upper-case hexadecimal digits.
    static std::string Escape(std::string_view value);

    std::string url;
    bool isFirstParameter = true;
};

}  // namespace dw::Quellan::Http
