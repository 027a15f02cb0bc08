/*
 * Picks the player's data directory and makes sure it exists. FromProcess only gathers the
 * candidates from the command line and environment; Resolve ranks them, cleans up the winning path
 * and has the missing directories created. The two share nothing but the Sources value, so Resolve
 * can be run on hand-made sources. Failures are logged and returned as an empty optional.
 */
#include "platform/DataDirectory.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kChannel = "data";

std::string Env(const char* name) {
    // getenv gives null for an unset variable, which must not reach a std::string; unset and empty
    // thus look the same.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Creates `dir` and any missing parents, each readable by the owner only, as
// the XDG rules ask for directories they make.
bool CreateOwnerOnly(const fs::path& dir, std::string& why) {
    std::error_code ec;
    std::vector<fs::path> missing;
    // Walks upwards to the nearest existing directory. For /home/a/.local/share/dunewarden with
    // only /home/a present, it collects dunewarden, share and .local.
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        auto status = fs::status(p, ec);
        if (fs::is_directory(status)) {
            break;
        }
        if (fs::exists(status)) {
            why = p.string() + " exists and is not a directory";
            return false;
        }
        missing.push_back(p);
        // A root is its own parent, so without this test the walk would never end.
        if (p == p.parent_path()) {
            break;
        }
    }
    // Reversed so that parents come first: .local, then share, then dunewarden. Directories that
    // already existed keep their permissions.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        fs::create_directory(*it, ec);
        if (ec) {
            why = "cannot create " + it->string() + ": " + ec.message();
            return false;
        }
        fs::permissions(*it, fs::perms::owner_all, ec);
    }
    return true;
}

}  // namespace

DataDirectory::Sources DataDirectory::FromProcess(std::span<const char* const> arguments) {
    Sources sources;
    const std::string prefix = std::string(kOption) + "=";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        if (argument == kOption) {
            if (i + 1 < arguments.size() && arguments[i + 1] != nullptr) {
                // The increment consumes the path, so it is not examined as an option itself.
                sources.overridePath = fs::path(arguments[++i]);
            } else {
                engine::Log::Error(kChannel, std::string(kOption) + " needs a path; ignored");
            }
        } else if (argument.starts_with(prefix)) {
            // "--data-dir=" stores an empty path rather than none, which Resolve then rejects.
            sources.overridePath = fs::path(argument.substr(prefix.size()));
        }
    }
    sources.xdgDataHome = Env("XDG_DATA_HOME");
    sources.home = Env("HOME");
    return sources;
}

std::optional<fs::path> DataDirectory::Resolve(const Sources& sources) {
    fs::path chosen;
    // An override that cannot be used ends the search; it does not fall back to the environment,
    // so files never land somewhere the player did not ask for.
    if (sources.overridePath) {
        if (sources.overridePath->empty()) {
            engine::Log::Error(kChannel, std::string(kOption) + " was given an empty path");
            return std::nullopt;
        }
        // Relative to where the game was started, as the player typed it.
        std::error_code ec;
        chosen = fs::absolute(*sources.overridePath, ec);
        if (ec) {
            engine::Log::Error(kChannel, "cannot use the data directory " +
                                             sources.overridePath->string() + ": " + ec.message());
            return std::nullopt;
        }
    } else {
        fs::path base;
        if (!sources.xdgDataHome.empty()) {
            fs::path xdg(sources.xdgDataHome);
            if (xdg.is_absolute()) {
                base = xdg;
            } else {
                // The XDG rules call a relative path invalid.
                engine::Log::Warning(kChannel, "XDG_DATA_HOME is not an absolute path (" +
                                                   sources.xdgDataHome + "); ignored");
            }
        }
        // Reached with an empty base when XDG_DATA_HOME is unset or was relative.
        if (base.empty()) {
            fs::path home(sources.home);
            if (home.empty() || !home.is_absolute()) {
                engine::Log::Error(kChannel,
                                   "neither XDG_DATA_HOME nor HOME names an absolute "
                                   "directory; the game has no data directory");
                return std::nullopt;
            }
            base = home / ".local" / "share";
        }
        chosen = base / kGameFolder;
    }
    // Works on the text alone, without consulting symlinks: /tmp/x/../save/ becomes /tmp/save/,
    // and the step below makes it /tmp/save. With the separator left on, the walk in
    // CreateOwnerOnly would list the same directory twice.
    chosen = chosen.lexically_normal();
    if (!chosen.has_filename() && chosen.has_parent_path()) {
        chosen = chosen.parent_path();  // drop a trailing separator
    }
    std::string why;
    if (!CreateOwnerOnly(chosen, why)) {
        engine::Log::Error(kChannel,
                           "cannot make the data directory " + chosen.string() + ": " + why);
        return std::nullopt;
    }
    return chosen;
}

}  // namespace platform
