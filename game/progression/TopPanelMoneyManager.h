#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// The lobby's top bar of money: shows the wallet's gold and diamond totals
// when the lobby starts and counts them to new totals for the lobby parts
// that credit the wallet. Its labels live in TopPanelMoneyUIManager.
class TopPanelMoneyManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<TopPanelMoneyManager> instance;

    // Counts the gold label from `current` to `next`.
    void RefreshTopPanelGold(int current, int next);
    // Counts the diamond label from `current` to `next`.
    void RefreshTopPanelDiamond(int current, int next);

    // Registers, then writes both totals at once, with no count. After the
    // wallet and the widget manager.
    void Awake() override;
};

}  // namespace dw
