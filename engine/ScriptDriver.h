#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Runtime;

// Runs a headless script against a runtime: one command a line, `#` starts
// a comment. Frames are 1/60 s of the runtime's clock, run as fast as the
// machine allows. Other layers add commands (input, language) and sections
// of the state dump (grid, hero, wallet) without this class knowing them.
class ScriptDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Handler for one command: the words after the command name. Returns an
    // error text, or nullopt on success.
    using Command = std::function<std::optional<std::string>(const std::vector<std::string>&)>;
    using DumpSection = std::function<nlohmann::json()>;

    explicit ScriptDriver(Runtime& runtime);

    void AddCommand(std::string name, Command command);
    void AddDumpSection(std::string name, DumpSection section);

    struct Result {
        bool ok = true;
        int line = 0;  // of the failing command
        std::string error;
        bool quit = false;
    };
    // Runs every line of the script text; stops at the first error or `quit`.
    // Line numbers in errors start at firstLine.
    Result Run(std::string_view script, int firstLine = 1);
    // The leading lines of a script (blank, comments, or commands named in
    // `commands`) as a prefix of the text: what a driver runs before the
    // first scene loads.
    static std::string_view Prelude(std::string_view script,
                                    std::initializer_list<std::string_view> commands);
    // Runs one line (used by Run).
    std::optional<std::string> RunLine(std::string_view line, bool& quit);

    nlohmann::json Dump() const;
    bool WriteDump(const std::string& path) const;

    // The longest time one line may run: far beyond any script, and small
    // enough that its frames fit an int.
    static constexpr double kMaxSeconds = 1e7;
    // Readers of a command's words: each takes the whole word or nothing.
    // Seconds are finite, 0 or more and at most kMaxSeconds.
    static std::optional<double> ParseSeconds(std::string_view word);
    // A finite coordinate (screen pixels, world units).
    static std::optional<float> ParseCoordinate(std::string_view word);
    // A whole number that fits an int.
    static std::optional<int> ParseInt(std::string_view word);

    // Splits a line into words; double quotes group words, and inside them
    // \" stands for a quote and \\ for a backslash.
    static std::vector<std::string> Split(std::string_view line);

private:
    std::optional<std::string> PrefSet(const std::vector<std::string>& args);
    std::optional<std::string> SetClock(const std::vector<std::string>& args);

    Runtime& runtime_;
    std::map<std::string, Command, std::less<>> commands_;
    std::vector<std::pair<std::string, DumpSection>> sections_;
};

}  // namespace engine
