#pragma once

#include <string>
#include <vector>

#include "game/services/Quellan/Constants.h"
#include "game/services/Quellan/PromotionType.h"

namespace dw::Quellan {

// The promotion of another game that the access data carries.
struct CrossPromotionData {
    int gameId = Constants::VALUE_INT_NULL;  // VALUE_INT_NULL: no promotion
    PromotionType type = PromotionType::IMAGE;
    std::vector<std::string> resourceUrl;  // image addresses, in order
    std::string storeUrl;
    int rId = 0;  // the promotion's record id at the server
};

}  // namespace dw::Quellan
