/*
 * Turns the panels named in the scene data into the transforms the icons fly to. InitOnce fills
 * endPosTrs from targets by asking the effect manager, and FlyIcons is what DoEffect then runs.
 */
#include "game/shop/FlyingBuyEffect.h"

#include "game/shop/BuyEffectManager.h"

namespace dw {

void FlyingBuyEffect::InitOnce() {
    // Cleared first, so a repeated call cannot append a second set; without a manager the list
    // stays empty.
    endPosTrs.clear();
    const BuyEffectManager* manager = BuyEffectManager::instance.Get();
    if (manager == nullptr) {
        return;
    }
    // One transform is added for each target in the same order, so entry i of endPosTrs belongs to
    // icon group i.
    for (const Panel panel : targets) {
        switch (panel) {
            case Panel::Gold:
                endPosTrs.push_back(manager->GetGoldPanelTransform());
                break;
            case Panel::Diamond:
                endPosTrs.push_back(manager->GetDiamondPanelTransform());
                break;
            case Panel::Ruby:
                endPosTrs.push_back(manager->GetRubyPanelTransform());
                break;
            case Panel::Emerald:
                endPosTrs.push_back(manager->GetEmeraldPanelTransform());
                break;
            case Panel::Sapphire:
                endPosTrs.push_back(manager->GetSapphirePanelTransform());
                break;
            case Panel::Amethyst:
                endPosTrs.push_back(manager->GetAmethystPanelTransform());
                break;
            case Panel::Opal:
                endPosTrs.push_back(manager->GetOpalPanelTransform());
                break;
        }
    }
}

}  // namespace dw
