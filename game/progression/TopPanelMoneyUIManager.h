#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/world/GameTag.h"

namespace dw {

// The two labels of the lobby's top bar: the wallet's gold and diamond
// totals (scene data), written at once or counted from an old value to a
// new one.
class TopPanelMoneyUIManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive.
    inline static engine::Ref<TopPanelMoneyUIManager> instance;

    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> diamondText;

    void SetGoldText(int value);
    void SetDiamondText(int value);
    // Starts DoMoneyCount on the label of `kind` (gold or diamond).
    void SetMoneyTextWithAnim(int current, int next, GameTag::Money kind);

    // The count-up, started by its name.
    engine::Routine DoMoneyCount(int current, int next, GameTag::Money kind);

    // Registers when none is.
    void Awake() override;
};

}  // namespace dw
