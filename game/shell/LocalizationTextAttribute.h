#pragma once

#include <string_view>

namespace dw {

// The tag that ties a display-text field to the ID of its entry in the
// text resource. The loader matches entries through these tags only, so a
// new message is a new tagged field plus an entry.
struct LocalizationTextAttribute {
    std::string_view LocalizationID;
};

}  // namespace dw
