/*
 * Turns script text into calls on a runtime and writes that runtime's state out as JSON. Run cuts
 * the text into lines, RunLine strips the comment and splits the rest into words, and the first
 * word picks a handler from a map that the constructor fills and AddCommand extends. The built-in
 * handlers check their words with strict parsers before they act, and report failure as an error
 * text, which Run pairs with the line number. Of the built-in commands, wait, frames and
 * until-scene advance time; the others act between two frames.
 */
#include "engine/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/WorldText.h"

namespace engine {
namespace {

// A date and time the device clock can hold, with its offset from UTC.
struct ClockSetting {
    std::chrono::system_clock::time_point utc;
    // Minutes ahead of UTC: 540 for +09:00, -330 for -05:30, and 0 for Z or no offset.
    int offsetMinutes = 0;
};

// The years the device clock holds whole, with room for a long run after
// the set instant: its time points count nanoseconds in 64 bits, which
// span September 1677 to April 2262.
constexpr int kFirstClockYear = 1678;
constexpr int kLastClockYear = 2260;

// `count` decimal digits of s at `at`, or nothing.
std::optional<int> Digits(std::string_view s, std::size_t at, std::size_t count) {
    // Checked first, so a short text gives nothing instead of a read past its end.
    if (at + count > s.size()) {
        return std::nullopt;
    }
    int v = 0;
    // Tests each character itself, so a sign or a blank fails. "27" gives 2, then 2 * 10 + 7 = 27.
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return std::nullopt;
        }
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// 2026-12-27T19:30:00 followed by nothing, Z, or an offset like +09:00.
std::optional<ClockSetting> ParseClock(std::string_view s) {
    const auto y = Digits(s, 0, 4);
    const auto mo = Digits(s, 5, 2);
    const auto d = Digits(s, 8, 2);
    const auto h = Digits(s, 11, 2);
    const auto mi = Digits(s, 14, 2);
    const auto sec = Digits(s, 17, 2);
    // The digit tests stand before the separator tests: once the seconds at 17 and 18 exist, the
    // text has at least 19 characters, so s[4] to s[16] and the substr(19) below are in range.
    if (!y || !mo || !d || !h || !mi || !sec || s[4] != '-' || s[7] != '-' || s[10] != 'T' ||
        s[13] != ':' || s[16] != ':') {
        return std::nullopt;
    }
    // Month and day are left to date.ok() below, which knows month lengths and leap years. A leap
    // second written as 60 is refused.
    if (*y < kFirstClockYear || *y > kLastClockYear || *h > 23 || *mi > 59 || *sec > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*y),
                                           std::chrono::month(static_cast<unsigned>(*mo)),
                                           std::chrono::day(static_cast<unsigned>(*d))};
    if (!date.ok()) {
        return std::nullopt;
    }
    int offset = 0;
    const std::string_view rest = s.substr(19);
    if (!rest.empty() && rest != "Z") {
        // In +09:00 the hours start at 1 and the minutes at 4. Digits gives nothing when the rest
        // is too short, and the size test comes before rest[3] is read.
        const auto oh = Digits(rest, 1, 2);
        const auto om = Digits(rest, 4, 2);
        if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':' || !oh ||
            !om || *oh > 23 || *om > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: -05:30 gives -(5 * 60 + 30) = -330.
        offset = (rest[0] == '-' ? -1 : 1) * (*oh * 60 + *om);
    }
    const auto local = std::chrono::sys_days(date) + std::chrono::hours(*h) +
                       std::chrono::minutes(*mi) + std::chrono::seconds(*sec);
    // Local time is UTC plus the offset, so the offset is taken away: 19:30 at +09:00 is 10:30
    // UTC.
    const auto utc = local - std::chrono::minutes(offset);
    return ClockSetting{std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc),
                        offset};
}

std::optional<double> ParseNumber(std::string_view s) {
    double v = 0;
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // from_chars stops at the first character it can't use, so p != end rejects "5s". It also
    // reads inf and nan, which isfinite refuses.
    if (ec != std::errc() || p != end || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<long long> ParseInteger(std::string_view s) {
    long long v = 0;
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // An empty word, a leading plus, trailing text and a value beyond long long all fail here.
    if (ec != std::errc() || p != end) {
        return std::nullopt;
    }
    return v;
}

std::optional<Bytes> ParseHex(std::string_view s) {
    // Two digits make one byte, so an odd length can't be whole. An empty text passes and gives no
    // bytes.
    if (s.size() % 2 != 0) {
        return std::nullopt;
    }
    Bytes out;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(s.data() + i, s.data() + i + 2, v, 16);
        // The pointer test catches a pair such as "4g", where from_chars succeeds after one digit.
        if (ec != std::errc() || p != s.data() + i + 2) {
            return std::nullopt;
        }
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

nlohmann::json ValueJson(const PrefValue& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using T = std::decay_t<decltype(x)>;
            // Bytes go out as an object holding hex, so a reader can tell them from a stored text
            // with the same characters: 0x0a 0xff becomes {"bytes": "0aff"}. Other types map
            // straight to a JSON value.
            if constexpr (std::is_same_v<T, Bytes>) {
                std::string hex;
                // Two hex digits and the closing zero.
                char buf[3];
                for (auto b : x) {
                    std::snprintf(buf, sizeof buf, "%02x", b);
                    hex += buf;
                }
                return nlohmann::json{{"bytes", hex}};
            } else {
                return x;
            }
        },
        v);
}

}  // namespace

// The handlers capture this, so the driver must stay at one address while its commands can run,
// and the runtime must outlive it.
ScriptDriver::ScriptDriver(Runtime& runtime) : runtime_(runtime) {
    AddCommand("wait", [this](const auto& a) -> std::optional<std::string> {
        auto s = a.size() == 1 ? ParseSeconds(a[0]) : std::nullopt;
        if (!s) {
            return "wait takes a number of seconds from 0 to 1e7";
        }
        // Rounds to whole frames: 0.5 s is 30 frames and 0.001 s is none. The limit of 1e7 s gives
        // 600,000,000 frames, which still fits an int.
        runtime_.RunFrames(static_cast<int>(std::llround(*s / kFrameSeconds)), kFrameSeconds);
        return std::nullopt;
    });
    AddCommand("frames", [this](const auto& a) -> std::optional<std::string> {
        auto n = a.size() == 1 ? ParseInt(a[0]) : std::nullopt;
        if (!n || *n < 0) {
            return "frames takes a whole number from 0 to 2147483647";
        }
        runtime_.RunFrames(*n, kFrameSeconds);
        return std::nullopt;
    });
    AddCommand("until-scene", [this](const auto& a) -> std::optional<std::string> {
        auto n = !a.empty() && a.size() <= 2 ? ParseInt(a[0]) : std::nullopt;
        auto limit = a.size() == 2 ? ParseSeconds(a[1]) : std::optional<double>(30.0);
        if (!n || !limit) {
            return "until-scene takes a build index and an optional timeout of 0 to 1e7 seconds";
        }
        const int frames = static_cast<int>(std::llround(*limit / kFrameSeconds));
        for (int i = 0; i <= frames; ++i) {
            // Tested before the tick, so a scene that is already active costs no frame.
            if (runtime_.activeScene().buildIndex == *n) {
                return std::nullopt;
            }
            runtime_.Tick(kFrameSeconds);
        }
        return "scene " + std::to_string(*n) + " not active after " + a.back() + " s (scene " +
               std::to_string(runtime_.activeScene().buildIndex) + " is)";
    });
    AddCommand("pref", [this](const auto& a) { return PrefSet(a); });
    AddCommand("clock", [this](const auto& a) { return SetClock(a); });
    AddCommand("dump", [this](const auto& a) -> std::optional<std::string> {
        if (a.size() != 1) {
            return "dump takes a file name";
        }
        if (!WriteDump(a[0])) {
            return "cannot write " + a[0];
        }
        return std::nullopt;
    });
}

std::optional<double> ScriptDriver::ParseSeconds(std::string_view word) {
    const auto v = ParseNumber(word);
    if (!v || *v < 0 || *v > kMaxSeconds) {
        return std::nullopt;
    }
    return v;
}

std::optional<float> ScriptDriver::ParseCoordinate(std::string_view word) {
    // Read straight into a float, so a value beyond its range, such as 1e39, fails in from_chars
    // instead of being narrowed from a double.
    float v = 0;
    const auto* end = word.data() + word.size();
    const auto [p, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || p != end || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<int> ScriptDriver::ParseInt(std::string_view word) {
    const auto v = ParseInteger(word);
    // The range is tested on the wider type before the cast, so 2147483648 is refused and not
    // wrapped.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// A second command with the same name replaces the first. The word quit can't be taken over, since
// RunLine handles it before the lookup.
void ScriptDriver::AddCommand(std::string name, Command command) {
    commands_[std::move(name)] = std::move(command);
}

// Sections run in the order they were added. Dump assigns each by name after its own keys, so a
// repeated name, or one such as "prefs", overwrites the earlier value.
void ScriptDriver::AddDumpSection(std::string name, DumpSection section) {
    sections_.emplace_back(std::move(name), std::move(section));
}

// Two flags steer the scan: quoted says whether blanks belong to the word, any whether a word has
// begun. Quotes may open in the middle of a word, so a"b c"d is the one word ab cd.
std::vector<std::string> ScriptDriver::Split(std::string_view line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash before another character, or outside quotes, falls through to the last
        // branch and is kept as it is.
        if (quoted && c == '\\' && i + 1 < line.size() &&
            (line[i + 1] == '"' || line[i + 1] == '\\')) {
            // Inside quotes, \" is a quote and \\ a backslash.
            cur += line[++i];
        } else if (c == '"') {
            quoted = !quoted;
            // Marks a word without adding a character, so "" yields an empty word. That is how
            // pref set KEY text "" can store an empty text.
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            // A run of blanks pushes one word at most, because any is false after the first. The
            // carriage return counts as a blank, so CRLF line ends leave nothing on the last word.
            if (any) {
                words.push_back(cur);
                cur.clear();
                any = false;
            }
        } else {
            cur += c;
            any = true;
        }
    }
    // The last word has no blank after it to push it.
    if (any) {
        words.push_back(cur);
    }
    return words;
}

std::optional<std::string> ScriptDriver::RunLine(std::string_view line, bool& quit) {
    if (auto hash = line.find('#'); hash != std::string_view::npos) {
        // A # inside quotes is kept.
        bool quoted = false;
        // Follows the same quote and escape rules as Split. The two must stay alike, or a # could
        // be cut out of a word that Split would take as quoted.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (quoted && line[i] == '\\' && i + 1 < line.size() &&
                (line[i + 1] == '"' || line[i + 1] == '\\')) {
                ++i;  // an escaped quote or backslash
            } else if (line[i] == '"') {
                quoted = !quoted;
            } else if (line[i] == '#' && !quoted) {
                line = line.substr(0, i);
                break;
            }
        }
    }
    auto words = Split(line);
    // Blank lines and lines with only a comment succeed without doing anything.
    if (words.empty()) {
        return std::nullopt;
    }
    if (words[0] == "quit") {
        if (words.size() != 1) {
            return "quit takes nothing after it";
        }
        // The flag is set here but not cleared on other lines, so the caller passes it in as
        // false.
        quit = true;
        return std::nullopt;
    }
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        return "unknown command '" + words[0] + "'";
    }
    // Handlers get only the words after the command, so their a[0] is the first argument.
    words.erase(words.begin());
    return it->second(words);
}

std::string_view ScriptDriver::Prelude(std::string_view script,
                                       std::initializer_list<std::string_view> commands) {
    std::size_t pos = 0;
    while (pos < script.size()) {
        const auto nl = script.find('\n', pos);
        const auto end = nl == std::string_view::npos ? script.size() : nl;
        auto line = script.substr(pos, end - pos);
        if (auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const auto words = Split(line);
        // The first line with a command outside the list ends the prelude. pos still marks that
        // line's start, so the remaining script begins on a whole line: with only pref listed, a
        // pref line followed by a wait line gives the pref line and its line break.
        if (!words.empty() &&
            std::find(commands.begin(), commands.end(), words[0]) == commands.end()) {
            break;
        }
        pos = nl == std::string_view::npos ? script.size() : nl + 1;
    }
    return script.substr(0, pos);
}

ScriptDriver::Result ScriptDriver::Run(std::string_view script, int firstLine) {
    Result result;
    // Starts one low because the count goes up before each line runs. After a prelude of three
    // lines, the rest runs with firstLine 4.
    int lineNo = firstLine - 1;
    std::size_t pos = 0;
    // With <=, an empty text, or the nothing after a final line break, runs as one blank line,
    // which RunLine accepts.
    while (pos <= script.size()) {
        const auto nl = script.find('\n', pos);
        const auto line =
            script.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        ++lineNo;
        bool quit = false;
        // An error ends the run at once, but what earlier lines did to the runtime stays.
        if (auto err = RunLine(line, quit)) {
            result.ok = false;
            result.line = lineNo;
            result.error = *err;
            return result;
        }
        if (quit) {
            result.quit = true;
            return result;
        }
        if (nl == std::string_view::npos) {
            break;
        }
        pos = nl + 1;
    }
    return result;
}

std::optional<std::string> ScriptDriver::PrefSet(const std::vector<std::string>& a) {
    auto& store = runtime_.prefs();
    if (a.size() == 2 && a[0] == "delete") {
        store.DeleteKey(a[1]);
        return std::nullopt;
    }
    if (a.size() != 4 || a[0] != "set") {
        return "pref takes 'set KEY int|bool|text|bytes VALUE' or 'delete KEY'";
    }
    const std::string& key = a[1];
    const std::string& type = a[2];
    const std::string& value = a[3];
    if (type == "int") {
        auto v = ParseInteger(value);
        if (!v || *v < INT32_MIN || *v > INT32_MAX) {
            return "not a 32-bit integer: " + value;
        }
        // The argument's type decides what is stored: the cast makes this an int and not a long
        // long, and the comparison in the next branch makes a bool and not a text.
        store.Set(key, static_cast<int>(*v));
    } else if (type == "bool") {
        if (value != "true" && value != "false") {
            return "a bool is true or false";
        }
        store.Set(key, value == "true");
    } else if (type == "text") {
        store.Set(key, value);
    } else if (type == "bytes") {
        auto v = ParseHex(value);
        if (!v) {
            return "bytes are written in hex";
        }
        store.Set(key, *v);
    } else {
        return "unknown value type '" + type + "'";
    }
    return std::nullopt;
}

std::optional<std::string> ScriptDriver::SetClock(const std::vector<std::string>& a) {
    const auto setting = a.size() == 1 ? ParseClock(a[0]) : std::nullopt;
    if (!setting) {
        return "clock takes a date and time from year " + std::to_string(kFirstClockYear) + " to " +
               std::to_string(kLastClockYear) +
               " like 2026-12-27T19:30:00+09:00 (offset optional, Z allowed)";
    }
    // Reached only when the whole text was valid, so a bad line leaves the clock as it was.
    runtime_.deviceClock().Set(setting->utc, setting->offsetMinutes);
    return std::nullopt;
}

namespace {

// The words an active object shows: its label's or world text's, else the
// caption its sprite's placeholder look prints over it.
std::optional<std::string> ShownText(const GameObject& o, Graphics* graphics) {
    // A shown label ends the search even when its text is empty; Dump then leaves the text out.
    if (const auto* label = o.GetComponent<Text>(); label && label->isActiveAndEnabled()) {
        return label->text();
    }
    if (const auto* world = o.GetComponent<WorldText>(); world && world->isActiveAndEnabled()) {
        return world->text();
    }
    std::string sprite;
    // An enabled Image wins over a SpriteRenderer. If neither is enabled, sprite stays empty and
    // no caption is looked up.
    if (const auto* image = o.GetComponent<Image>(); image && image->isActiveAndEnabled()) {
        sprite = image->sprite();
    } else if (const auto* sr = o.GetComponent<SpriteRenderer>(); sr && sr->isActiveAndEnabled()) {
        sprite = sr->sprite();
    }
    // Without a Graphics system there are no looks to ask, so a dump still works and merely lacks
    // the captions.
    const Look* look = graphics && !sprite.empty() ? graphics->looks().Find(sprite) : nullptr;
    if (look && !look->label.empty()) {
        return look->label;
    }
    return std::nullopt;
}

}  // namespace

nlohmann::json ScriptDriver::Dump() const {
    nlohmann::json j;
    j["scene"] = runtime_.activeScene().buildIndex;
    j["time"] = runtime_.clock().time();
    j["timeScale"] = runtime_.clock().timeScale();
    auto objects = nlohmann::json::array();
    for (GameObject* o : runtime_.AllObjects()) {
        if (o->activeInHierarchy()) {
            const Vec3 p = o->transform().position();
            objects.push_back({{"name", o->name}, {"x", p.x}, {"y", p.y}});
            if (auto shown = ShownText(*o, runtime_.GetSystem<Graphics>());
                shown && !shown->empty()) {
                objects.back()["text"] = std::move(*shown);
            }
        }
    }
    j["objects"] = std::move(objects);
    auto prefs = nlohmann::json::object();
    for (const auto& [key, value] : runtime_.prefs().All()) {
        prefs[key] = ValueJson(value);
    }
    j["prefs"] = std::move(prefs);
    for (const auto& [name, section] : sections_) {
        j[name] = section();
    }
    return j;
}

bool ScriptDriver::WriteDump(const std::string& path) const {
    // Binary mode keeps line breaks as written on each platform, and trunc drops an earlier dump
    // of the same name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("driver", "cannot open dump file " + path);
        return false;
    }
    // A stored text that is not valid UTF-8 comes out with replacement
    // characters: the value stays in the store, so throwing here would fail
    // every later dump of that data folder.
    out << Dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
