#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// What the desktop tells the outside services about the device: a stable
// identifier that stands for the machine without giving its machine id
// away, and the currency of the monetary locale.
class HostIdentity {
public:
    // The currency the services get when the locale names none.
    static constexpr std::string_view kFallbackCurrency = "USD";
    // Where the machine id may live, first found wins.
    static constexpr std::string_view kMachineIdFiles[] = {"/etc/machine-id",
                                                           "/var/lib/dbus/machine-id"};
    // The id this game keeps in its data directory on a host with none.
    static constexpr std::string_view kOwnIdFile = "device_id";

    // 32 hexadecimal digits: the SHA-256 of the machine id under this game's
    // own prefix, so the same machine gives the same id to this game only.
    // Without a machine id, a random one kept in `dataDir` stands in; with
    // neither, empty.
    static std::string DeviceId(const std::optional<std::filesystem::path>& dataDir,
                                std::span<const std::string_view> machineIdFiles = kMachineIdFiles);
    static std::string DeviceIdOf(std::string_view machineId);

    // The currency code of the process's monetary locale (LC_ALL, then
    // LC_MONETARY, then LANG), or the fallback when it names none.
    static std::string CurrencyCode();
    // The code of a locale's international currency symbol ("KRW ",
    // "USD "): three capital letters, else the fallback.
    static std::string CurrencyOfSymbol(std::string_view symbol);
};

}  // namespace platform
