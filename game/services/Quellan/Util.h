#pragma once

#include <string>
#include <string_view>

namespace dw::Quellan {

namespace View {
enum class ScreenOrientation { VERTICAL = 0, HORIZONTAL = 1 };
}

// Device utilities of the library.
class Util {
public:
    // The device locale's region in upper case when it is two letters, else
    // "ZZ".
    static std::string getRegion();
    static std::string NormalizeRegion(std::string_view region);
    // HORIZONTAL when the screen is wider than high.
    static View::ScreenOrientation getScreenOrientation();
    static std::string getPlatform() { return "android"; }
    // Opens a web or store address in the browser or the store app. Only an
    // https address or one of the store app's own ("market://") is handed to
    // the host; anything else (a server may send any text) is logged and
    // dropped.
    static void goMarket(std::string_view address);
    static bool IsOpenableAddress(std::string_view address);
};

}  // namespace dw::Quellan
