#pragma once

#include <string>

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
};

}  // namespace dw::Quellan
