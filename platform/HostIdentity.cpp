/*
 * Derives a stable device id and a currency code from the host. DeviceId takes the first usable
 * machine id file, or else a random id kept in the data directory, and hashes either one through
 * DeviceIdOf, so the raw value is not what callers get. CurrencyCode reads the environment's
 * monetary locale and leaves the parsing to CurrencyOfSymbol, with a fixed fallback.
 */
#include "platform/HostIdentity.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/Log.h"
#include "platform/Sha256.h"

namespace platform {
namespace {

constexpr std::string_view kChannel = "device";
// Keeps the id apart from what any other program derives from the same
// machine id.
constexpr std::string_view kPrefix = "dunewarden device id:";

// The first line of a file, without surrounding blanks; empty when unreadable.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return {};
    }
    // For "  ab12\r" first is 2 and last is 5, giving "ab12". A line of blanks gives npos and
    // counts as empty.
    const auto first = line.find_first_not_of(" \t\r");
    const auto last = line.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

// The random id kept in the data directory, made on first use.
std::string OwnId(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / HostIdentity::kOwnIdFile;
    if (std::string kept = FirstLine(file); !kept.empty()) {
        return kept;
    }
    std::random_device source;
    std::ostringstream made;
    for (int i = 0; i < 4; ++i) {
        // Hex digits are not zero-padded, so the length varies; the text is only hashed, never
        // parsed.
        made << std::hex << source();
    }
    std::ofstream out(file, std::ios::trunc);
    out << made.str() << '\n';
    // The new id is still returned, but if it was not kept, the next call makes a different one.
    if (!out) {
        engine::Log::Warning(kChannel, "cannot keep a device id in " + file.string());
    }
    return made.str();
}

}  // namespace

std::string HostIdentity::DeviceIdOf(std::string_view machineId) {
    Sha256 hash;
    hash.Update(kPrefix);
    hash.Update(machineId);
    // Keeps the first 32 hex digits, 128 bits of the digest. Changing this length or the prefix
    // changes every device's id.
    return Sha256::Hex(hash.Finish()).substr(0, 32);
}

std::string HostIdentity::DeviceId(const std::optional<std::filesystem::path>& dataDir,
                                   std::span<const std::string_view> machineIdFiles) {
    for (const std::string_view file : machineIdFiles) {
        // A missing, unreadable or blank file just moves on to the next, so the order of the list
        // is the priority.
        if (const std::string id = FirstLine(std::filesystem::path(file)); !id.empty()) {
            return DeviceIdOf(id);
        }
    }
    if (dataDir) {
        return DeviceIdOf(OwnId(*dataDir));
    }
    engine::Log::Warning(kChannel, "no machine id and no data directory: the device id is empty");
    return {};
}

std::string HostIdentity::CurrencyOfSymbol(std::string_view symbol) {
    // "USD " gives USD, since the fourth character may be a separator; "EURO" is refused because a
    // letter follows. The casts keep negative char values out of the ctype calls.
    if (symbol.size() >= 3 && std::isupper(static_cast<unsigned char>(symbol[0])) &&
        std::isupper(static_cast<unsigned char>(symbol[1])) &&
        std::isupper(static_cast<unsigned char>(symbol[2])) &&
        (symbol.size() == 3 || !std::isalpha(static_cast<unsigned char>(symbol[3])))) {
        return std::string(symbol.substr(0, 3));
    }
    return std::string(kFallbackCurrency);
}

std::string HostIdentity::CurrencyCode() {
    // A locale object of its own: the process's locale stays as it is.
    locale_t monetary = newlocale(LC_MONETARY_MASK, "", static_cast<locale_t>(nullptr));
    if (monetary == static_cast<locale_t>(nullptr)) {
        return std::string(kFallbackCurrency);
    }
    const char* symbol = nl_langinfo_l(INT_CURR_SYMBOL, monetary);
    // Copied into a string before freelocale, because the symbol's text belongs to the locale
    // object.
    std::string code = CurrencyOfSymbol(symbol != nullptr ? symbol : "");
    freelocale(monetary);
    return code;
}

}  // namespace platform
