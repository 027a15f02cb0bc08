#pragma once

#include <string_view>

namespace dw::Quellan {

// The library's one logger: every line starts with its level's prefix and
// goes to the engine log on the "quellan" channel.
class Logger {
public:
    static constexpr std::string_view PREFIX_INFO = "[QUELLAN] I : ";
    static constexpr std::string_view PREFIX_ERROR = "[QUELLAN] E : ";
    static constexpr std::string_view PREFIX_WARNING = "[QUELLAN] W : ";
    static constexpr std::string_view PREFIX_DEBUG = "[QUELLAN] D : ";
    static constexpr std::string_view kChannel = "quellan";

    static void info(std::string_view message);
    static void debug(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
};

}  // namespace dw::Quellan
