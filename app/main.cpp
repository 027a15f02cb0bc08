// Wiring only: parse the command line, open the player's store, build the
// runtime with the game's scenes, then run the window or the headless driver.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "platform/DataDirectory.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/Window.h"
#include "platform/WindowOptions.h"

namespace {

struct Args {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::string script;
    std::string dump;
    platform::WindowOptions window;
    bool ok = true;
};

Args Parse(std::span<const char* const> argv) {
    Args a;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        const std::string_view arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argv.size()) {
                std::fprintf(stderr, "%s needs a value\n", argv[i]);
                a.ok = false;
                return {};
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--seed") {
            const std::string v = next();
            char* end = nullptr;
            const auto n = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0') {
                std::fprintf(stderr, "--seed takes a whole number\n");
                a.ok = false;
            }
            a.seed = n;
        } else if (arg == "--script") {
            a.script = next();
        } else if (arg == "--dump") {
            a.dump = next();
        } else if (arg == "--data-dir") {
            next();  // read by DataDirectory
        } else if (arg.starts_with("--data-dir=")) {
        } else {
            std::string error;
            if (!a.window.Consume(argv, i, error)) {
                std::fprintf(stderr, "unknown option %s\n", argv[i]);
                a.ok = false;
            } else if (!error.empty()) {
                std::fprintf(stderr, "%s\n", error.c_str());
                a.ok = false;
            }
        }
    }
    return a;
}

std::unique_ptr<engine::PreferenceStore> OpenStore(std::span<const char* const> argv) {
    const auto dir =
        platform::DataDirectory::Resolve(platform::DataDirectory::FromProcess(argv.subspan(1)));
    if (!dir) {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    return platform::SqlitePreferenceStore::Open(*dir / platform::SqlitePreferenceStore::kFileName);
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
    const Args a = Parse(args);
    if (!a.ok) {
        std::fprintf(stderr,
                     "usage: dunewarden [--headless] [--data-dir DIR] [--seed N] [--script FILE] "
                     "[--dump FILE]\n%.*s\n",
                     static_cast<int>(platform::WindowOptions::Usage().size()),
                     platform::WindowOptions::Usage().data());
        return 2;
    }
    engine::Runtime runtime({.seed = a.seed.value_or(std::random_device{}()),
                             .prefs = OpenStore(args),
                             .scenes = dw::BuildSceneRegistry()});
    dw::InstallGame(runtime, a.headless);

    if (!a.headless) {
        runtime.LoadScene(0);
        return platform::RunWindow(runtime, a.window);
    }
    engine::ScriptDriver driver(runtime);
    dw::InstallDriverCommands(runtime, driver);
    runtime.LoadScene(0);
    if (!a.script.empty()) {
        std::ifstream in(a.script);
        if (!in) {
            std::fprintf(stderr, "cannot read script %s\n", a.script.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        const auto result = driver.Run(text.str());
        if (!result.ok) {
            std::fprintf(stderr, "%s:%d: %s\n", a.script.c_str(), result.line,
                         result.error.c_str());
            if (!a.dump.empty()) {
                driver.WriteDump(a.dump);
            }
            return 1;
        }
    }
    if (!a.dump.empty() && !driver.WriteDump(a.dump)) {
        return 1;
    }
    return 0;
}
