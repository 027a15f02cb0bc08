// Fuzz target: the headless driver's line reader. Every line is split into
// words and its numbers read; lines that set the store or the clock run
// whole. Lines that pass time are only parsed, so an input cannot stall the
// run with a long wait.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "tests/fuzz/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Runtime runtime({});
    engine::ScriptDriver driver(runtime);
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        const auto words = engine::ScriptDriver::Split(line);
        for (const std::string& word : words) {
            (void)engine::ScriptDriver::ParseSeconds(word);
            (void)engine::ScriptDriver::ParseInt(word);
            (void)engine::ScriptDriver::ParseCoordinate(word);
        }
        if (!words.empty() && (words[0] == "clock" || words[0] == "pref")) {
            bool quit = false;
            (void)driver.RunLine(line, quit);
        }
        if (nl == std::string_view::npos) {
            break;
        }
        pos = nl + 1;
    }
    // The dump turns every stored text into JSON, broken UTF-8 included.
    (void)driver.Dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
