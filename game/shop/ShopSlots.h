#pragma once

#include <span>
#include <string_view>

#include "engine/Ref.h"
#include "game/shell/IListener.h"
#include "game/shop/Shop.h"

namespace dw {

// What every cash-shop tab does with its products by slot.

// Buy() of the product in `idx`; a slot outside the list or left empty in
// the scene does nothing.
void BuyInSlot(std::span<const engine::Ref<Shop>> shops, int idx);
// Init() of each product, in slot order.
void InitEach(std::span<const engine::Ref<Shop>> shops);
// Reset() of each product, in slot order.
void ResetEach(std::span<const engine::Ref<Shop>> shops);
// Registers `tab` for the cash shop's daily reset; without an event bus it
// logs that the tab misses it.
void ListenForDailyReset(engine::Ref<IListener> tab, std::string_view tabName);

}  // namespace dw
