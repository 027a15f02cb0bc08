#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/platform/TempDir.h"

namespace dw::testing {

// The real program, run headless on a store of its own: every run writes
// its script, data dir, stderr and dumps into one fresh temporary folder,
// which goes away with the object, so runs of one test share the store and
// tests run side by side never do.
class BinaryRun {
public:
    // Every run draws from `seed`, so a script replays the same game.
    explicit BinaryRun(int seed = 3) : seed_(seed) {}

    const std::filesystem::path& Dir() const { return dir_.path(); }

    // Runs `script` with every "{dir}" in it standing for Dir(), so its
    // dumps land where Dump() reads them; `extraArgs` go on the command line
    // as written. The exit status, or -1 when the program did not exit.
    int RunScript(std::string script, std::string_view extraArgs = {}) const {
        const std::string key = "{dir}";
        const std::string dir = Dir().string();
        for (auto at = script.find(key); at != std::string::npos;
             at = script.find(key, at + dir.size())) {
            script.replace(at, key.size(), dir);
        }
        const std::filesystem::path file = dir_ / "script.txt";
        platform::test::WriteFile(file, script);
        std::string cmd = std::string(DW_BINARY_DIR) + "/app/dunewarden --headless --seed " +
                          std::to_string(seed_) + " --data-dir '" + (dir_ / "data").string() +
                          "' --script '" + file.string() + "'";
        if (!extraArgs.empty()) {
            cmd += ' ';
            cmd += extraArgs;
        }
        cmd += " 2> '" + (dir_ / "stderr.txt").string() + "'";
        const int raw = std::system(cmd.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // The dump `name`.json in Dir(); discarded when missing or malformed.
    nlohmann::json Dump(std::string_view name) const {
        std::ifstream in(dir_ / (std::string(name) + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }

    // What the last run wrote to stderr: its log and any sanitizer report.
    std::string Errors() const { return platform::test::ReadFile(dir_ / "stderr.txt"); }

    // The same without the maker library's lines: with no library server
    // (the default) it logs its failed install request once, and that is no
    // fault of play.
    std::string GameErrors() const {
        std::istringstream log(Errors());
        std::string kept;
        for (std::string line; std::getline(log, line);) {
            if (line.find("] quellan: ") == std::string::npos) {
                kept += line;
                kept += '\n';
            }
        }
        return kept;
    }

private:
    platform::test::TempDir dir_;
    int seed_;
};

// Whether `dump` lists an object of that name (a dump lists the active
// ones only).
inline bool HasActiveObject(const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"]) {
        if (o["name"] == name) {
            return true;
        }
    }
    return false;
}

}  // namespace dw::testing
