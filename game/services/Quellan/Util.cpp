/*
 * Answers small questions about the device and hands addresses to the system opener. Region and
 * orientation come from the engine's locale and screen, with "ZZ" as the region when none can be
 * told; goMarket opens an address only after IsOpenableAddress accepts it.
 */
#include "game/services/Quellan/Util.h"

#include <algorithm>
#include <cctype>

#include "engine/DeviceLocale.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/UrlOpener.h"
#include "game/services/Quellan/Logger.h"

namespace dw::Quellan {

// "us" gives "US", while "419", "u1" and an empty region all give "ZZ".
std::string Util::NormalizeRegion(std::string_view region) {
    if (region.size() != 2) {
        return "ZZ";
    }
    std::string out;
    for (const char c : region) {
        // toupper is undefined for negative values other than EOF, hence the unsigned char.
        const auto u = static_cast<unsigned char>(c);
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) {
            return "ZZ";
        }
        out += static_cast<char>(std::toupper(u));
    }
    return out;
}

std::string Util::getRegion() {
    if (!engine::Runtime::HasCurrent()) {
        return "ZZ";
    }
    return NormalizeRegion(engine::DeviceLocale::Of(engine::Runtime::Current()).region);
}

bool Util::IsOpenableAddress(std::string_view address) {
    const auto hasScheme = [address](std::string_view scheme) {
        if (address.size() <= scheme.size()) {
            return false;
        }
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) {
                return false;
            }
        }
        return true;
    };
    if (!hasScheme("https://") && !hasScheme("market://")) {
        return false;
    }
    // No control characters or spaces: the opener gets one clean argument.
    return std::none_of(address.begin(), address.end(), [](char c) {
        // As a signed char, a byte above 0x7f would be negative and count as a control character;
        // unsigned, it passes.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

void Util::goMarket(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        Logger::error("Not an https or store address; it is not opened : " +
                      std::string(address.substr(0, 200)));
        return;
    }
    engine::UrlOpener* opener = engine::Runtime::HasCurrent()
                                    ? engine::Runtime::Current().GetSystem<engine::UrlOpener>()
                                    : nullptr;
    if (opener == nullptr) {
        Logger::error("No address opener; the address is not opened.");
        return;
    }
    opener->Open(address);
}

View::ScreenOrientation Util::getScreenOrientation() {
    // A square screen counts as VERTICAL.
    return engine::Screen::width() > engine::Screen::height() ? View::ScreenOrientation::HORIZONTAL
                                                              : View::ScreenOrientation::VERTICAL;
}

}  // namespace dw::Quellan
