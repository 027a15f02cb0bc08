/*
 * Writes money amounts into two text labels, either at once or through a count-up routine. A
 * counted change goes from SetMoneyTextWithAnim to DoMoneyCount, which picks the label and leaves
 * the counting to CountUpLabel.
 */
#include "game/progression/TopPanelMoneyUIManager.h"

#include <string>

#include "engine/Singleton.h"
#include "game/shell/CountUpLabel.h"

namespace dw {

void TopPanelMoneyUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void TopPanelMoneyUIManager::SetGoldText(int value) {
    if (engine::Text* label = goldText.Get()) {
        label->SetText(std::to_string(value));
    }
}

void TopPanelMoneyUIManager::SetDiamondText(int value) {
    if (engine::Text* label = diamondText.Get()) {
        label->SetText(std::to_string(value));
    }
}

void TopPanelMoneyUIManager::SetMoneyTextWithAnim(int current, int next, GameTag::Money kind) {
    StartRoutine("DoMoneyCount", DoMoneyCount(current, next, kind));
}

engine::Routine TopPanelMoneyUIManager::DoMoneyCount(int current, int next, GameTag::Money kind) {
    // A kind other than gold or diamond leaves this reference empty, and it goes on to
    // CountUpLabel that way.
    engine::Ref<engine::Text> label;
    if (kind == GameTag::Money::Gold) {
        label = goldText;
    } else if (kind == GameTag::Money::Diamond) {
        label = diamondText;
    }
    return CountUpLabel(label, current, next);
}

}  // namespace dw
