#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/world/GameTag.h"

namespace dw {

// The cash shop's seven currency labels and their count-ups after a
// purchase.
class BuyEffectUIManager : public engine::Component {
public:
    // The first one while none is alive.
    inline static engine::Ref<BuyEffectUIManager> instance;

    // Scene data, in GameTag::Money and GameTag::Jewerly order.
    std::array<engine::Ref<engine::Text>, 2> moneyTexts;
    std::array<engine::Ref<engine::Text>, 5> jewerlyTexts;

    // Count the kind's label from `current` to `next`; several count-ups
    // on one label may run at once, each writing its own value.
    void SetMoneyTextWithAnim(int currentMoney, int nextMoney, GameTag::Money type);
    void SetJewelryTextWithAnim(int currentJewelry, int nextJewelry, GameTag::Jewerly jewerly);
    engine::Routine DoMoneyCount(int current, int next, GameTag::Money type);
    engine::Routine DoJewelryCount(int current, int next, GameTag::Jewerly type);

    void Awake() override;
};

}  // namespace dw
