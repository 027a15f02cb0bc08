/*
 * Turns the window's command-line words into option fields, one option and its value per call, and
 * supplies their help text.
 */
#include "platform/WindowOptions.h"

#include <charconv>

namespace platform {
namespace {

bool ParseInt(std::string_view s, int& out) {
    // Parsing stops at the first character that is no digit, so "12px" ends early and is refused;
    // an empty or overflowing number sets ec.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseSize(std::string_view s, int& w, int& h) {
    // "540x960" splits at index 3. In "1x2x3" the height part is "2x3", which ParseInt refuses. On
    // false, w and h may already be overwritten.
    const std::size_t x = s.find('x');
    return x != std::string_view::npos && ParseInt(s.substr(0, x), w) &&
           ParseInt(s.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

bool WindowOptions::Consume(std::span<const char* const> argv, std::size_t& i, std::string& error) {
    const std::string_view arg = argv[i];
    if (arg != "--window" && arg != "--screen" && arg != "--frames" && arg != "--screenshot") {
        return false;
    }
    // True only means the word was recognised, so the caller must also look at `error`.
    if (i + 1 >= argv.size()) {
        error = std::string(arg) + " needs a value";
        return true;
    }
    // The next word is taken as the value even if it starts with "--".
    const std::string_view value = argv[++i];
    if (arg == "--window") {
        if (!ParseSize(value, width, height)) {
            error = "--window takes WIDTHxHEIGHT";
        }
    } else if (arg == "--screen") {
        if (!ParseSize(value, screenWidth, screenHeight)) {
            error = "--screen takes WIDTHxHEIGHT";
        }
    } else if (arg == "--frames") {
        // ParseInt accepts a minus sign, hence the range check.
        if (!ParseInt(value, frames) || frames < 0) {
            error = "--frames takes a whole number";
        }
    } else {
        screenshot = std::string(value);
    }
    return true;
}

std::string_view WindowOptions::Usage() {
    return "  --window WxH         the window's first size in pixels (default 540x960)\n"
           "  --screen WxH         the logical screen the game sees (default 1242x2208)\n"
           "  --frames N           stop after N frames (0, the default: run until closed)\n"
           "  --screenshot FILE    write the last frame as a PNG picture and stop\n"
           "                       (after --frames frames, 30 if not given)\n";
}

}  // namespace platform
