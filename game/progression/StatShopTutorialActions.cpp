/*
 * Walks the player through the stat shop by locking and unlocking its buttons from step to step.
 * The steps share no data but lean on each other's effect on the scene: the description steps lock
 * the controls, the upgrade step frees the strength button, and the close step frees the quit
 * button. The close step's Reset then gives the upgrade buttons back and lowers the shop, so the
 * steps must run in order and end with that Reset.
 */
#include "game/progression/StatShopTutorialActions.h"

#include <initializer_list>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"
#include "game/progression/RelicShopTutorialActions.h"
#include "game/services/Appsflyer.h"
#include "game/services/GAManager.h"

namespace dw {
namespace {

// Empty references are skipped, so a button missing from the scene does not stop the others from
// being set.
void SetInteractable(std::initializer_list<engine::Ref<engine::Button>> buttons, bool value) {
    for (const auto& button : buttons) {
        if (engine::Button* b = button.Get()) {
            b->SetInteractable(value);
        }
    }
}

void EnableScroll(const engine::Ref<engine::ScrollView>& scroll, bool value) {
    if (engine::ScrollView* view = scroll.Get()) {
        view->SetEnabled(value);
    }
}

}  // namespace

void StatShopClickAction::InitOnce() {
    statShopChilds = GatherShopChilds(statShop.Get());
}

void StatShopClickAction::Init() {
    RaiseShop(statShop.Get(), statShopChilds, statShopCanvas.Get());
}

// The list may be scrolled while the rows are described, but strength cannot be bought before its
// step.
void StatUpgradeTypeDescriptionAction::Init() {
    EnableScroll(scrollRect, true);
    SetInteractable({strengthUpgradeButton}, false);
    StartWait(kWaitSeconds);
}

// Locks the quit button too, so the shop cannot be left through it before the purchase step.
void StatUpgradeDescriptionAction::Init() {
    SetInteractable(
        {strengthUpgradeButton, statShopPanelQuitButton, hpUpgradeButton, powerUpgradeButton,
         matchlessUpgradeButton, redPotionUpgradeButton, attackPetUpgradeButton},
        false);
    EnableScroll(scrollRect, false);
    StartWait(kWaitSeconds);
}

// Frees strength alone. The other buttons stay as the step before left them.
void StatUpgradeAction::Init() {
    SetInteractable({strengthUpgradeButton}, true);
    if (GAManager* ga = Live(GAManager::Instance())) {
        ga->SendMessage_Tutorial_Ing(3);
    }
}

// This step gathers its own list of children, which Reset later walks to lower them.
void StatShopCloseAction::InitOnce() {
    statShopChilds = GatherShopChilds(statShop.Get());
}

// With the upgrades locked, quitting is the control this step leaves open.
void StatShopCloseAction::Init() {
    SetInteractable({statShopPanelQuitButton}, true);
    SetInteractable({upgradePowerButton, upgradeHpButton, upgradeStrengthButton,
                     upgradeRedPotionButton, upgradeMatchlessButton, upgradeAttackPetButton},
                    false);
}

void StatShopCloseAction::Reset() {
    SetLayers(statShop.Get(), shopLayer, "Default");
    for (const auto& child : statShopChilds) {
        SetLayers(child.Get(), childLayer, "Default");
    }
    if (engine::Canvas* canvas = statShopCanvas.Get()) {
        SetLayers(&canvas->gameObject(), canvasLayer);
    }
    // Undoes the lock set in Init, without which the upgrades would stay dead after the tutorial.
    SetInteractable({upgradePowerButton, upgradeHpButton, upgradeStrengthButton,
                     upgradeRedPotionButton, upgradeMatchlessButton, upgradeAttackPetButton},
                    true);
    if (GAManager* ga = Live(GAManager::Instance())) {
        ga->SendMessage_Tutorial_End();
    }
    if (Appsflyer* attribution = Live(Appsflyer::instance)) {
        attribution->SendMessage_AppsFlyer("Tutorial", "End");
    }
}

}  // namespace dw
