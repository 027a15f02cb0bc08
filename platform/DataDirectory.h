#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The directory where the game keeps the player's files (the preference
// store), chosen by the XDG base directory rules: "--data-dir" on the command
// line wins, then $XDG_DATA_HOME/dunewarden, then
// $HOME/.local/share/dunewarden.
class DataDirectory {
public:
    static constexpr std::string_view kGameFolder = "dunewarden";
    static constexpr std::string_view kOption = "--data-dir";

    // Where the choice comes from. Empty texts count as unset.
    struct Sources {
        std::optional<std::filesystem::path> overridePath;  // from --data-dir
        std::string xdgDataHome;
        std::string home;
    };

    // Reads "--data-dir <path>" or "--data-dir=<path>" from the command line
    // (arguments after the program name; the last one given wins) and
    // XDG_DATA_HOME and HOME from the environment.
    static Sources FromProcess(std::span<const char* const> arguments);

    // The chosen directory, made absolute and created (owner-only) if missing.
    // nullopt, logged on "data", when none can be named or made; the caller
    // then keeps the player's values in memory only.
    static std::optional<std::filesystem::path> Resolve(const Sources& sources);
};

}  // namespace platform
