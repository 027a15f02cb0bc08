#include "game/services/Quellan/Util.h"

#include <cctype>

#include "engine/DeviceLocale.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace dw::Quellan {

std::string Util::NormalizeRegion(std::string_view region) {
    if (region.size() != 2) {
        return "ZZ";
    }
    std::string out;
    for (const char c : region) {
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

View::ScreenOrientation Util::getScreenOrientation() {
    return engine::Screen::width() > engine::Screen::height() ? View::ScreenOrientation::HORIZONTAL
                                                              : View::ScreenOrientation::VERTICAL;
}

}  // namespace dw::Quellan
