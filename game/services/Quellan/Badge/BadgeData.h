#pragma once

#include <string>

namespace dw::Quellan::Badge {

// One game of the badge list of the access data.
struct BadgeData {
    int gameId = 0;
    std::string iconUrl;
    std::string storeUrl;
};

}  // namespace dw::Quellan::Badge
