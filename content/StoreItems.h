#pragma once

#include <string>
#include <vector>

#include "engine/StoreService.h"

namespace dw {

// The store's side of the products, as the store's console holds them: the
// identifier each store product is sold under (in GameTag::InApp order),
// its type, and the name and price the store shows in its dialog.
struct StoreItem {
    std::string id;
    engine::StoreProductType type;
    std::string title;
    std::string price;
};
std::vector<StoreItem> StoreItems();

}  // namespace dw
