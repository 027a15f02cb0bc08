/*
 * Walks the player through the relic shop by moving it between sorting layers and switching its
 * buttons on and off. The click step raises the shop, the description steps lock buttons and start
 * a timed wait, the box step unlocks the open button, and the closing step lowers the shop again.
 * InitOnce has to run before Init or Reset, since both work from the renderer list it gathers.
 */
#include "game/progression/RelicShopTutorialActions.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "game/services/GAManager.h"

namespace dw {
namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (engine::Button* b = button.Get()) {
        b->SetInteractable(value);
    }
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>> GatherShopChilds(engine::GameObject* shop) {
    std::vector<engine::Ref<engine::GameObject>> childs;
    if (shop == nullptr) {
        return childs;
    }
    for (engine::Renderer* renderer : shop->GetComponentsInChildren<engine::Renderer>()) {
        childs.push_back(renderer->gameObject().ref());
    }
    return childs;
}

void RaiseShop(engine::GameObject* shop, const std::vector<engine::Ref<engine::GameObject>>& childs,
               engine::Canvas* canvas) {
    TutorialAction::SetLayers(shop, "OnTutorialPanel", "UI");
    for (const auto& child : childs) {
        TutorialAction::SetLayers(child.Get(), "OnTutorialPanel", "UI");
    }
    if (canvas != nullptr) {
        TutorialAction::SetLayers(&canvas->gameObject(), "OnTutorialPanel");
    }
}

void RelicShopClickAction::InitOnce() {
    relicShopChilds = GatherShopChilds(relicShop.Get());
}

void RelicShopClickAction::Init() {
    RaiseShop(relicShop.Get(), relicShopChilds, relicShopCanvas.Get());
}

void RelicShopTypeDescriptionAction::Init() {
    SetInteractable(openButton, false);
    // The message goes out only while a live GAManager exists; the wait starts either way.
    if (GAManager* ga = Live(GAManager::Instance())) {
        ga->SendMessage_Tutorial_Ing(2);
    }
    StartWait(kWaitSeconds);
}

void RelicShopOpenDescriptionAction::Init() {
    SetInteractable(quitButton, false);
    // Reset undoes nothing in this step, so both buttons stay locked after the wait until another
    // step turns them on.
    SetInteractable(openButton, false);
    StartWait(kWaitSeconds);
}

void RelicBoxOpenAction::Init() {
    SetInteractable(openButton, true);
}

// This step keeps a list of its own because its Reset, not the click step's, lowers the renderers.
void RelicShopCloseAction::InitOnce() {
    relicShopChilds = GatherShopChilds(relicShop.Get());
}

void RelicShopCloseAction::Init() {
    SetInteractable(relicShopPanelQuitButton, true);
    SetInteractable(relicShopPanelUpgradeButton, false);
}

// Undoes RaiseShop: the "UI" object layer becomes "Default", and the single raised sorting layer
// splits again into one each for the shop, its renderers and its canvas.
void RelicShopCloseAction::Reset() {
    SetLayers(relicShop.Get(), shopLayer, "Default");
    for (const auto& child : relicShopChilds) {
        SetLayers(child.Get(), childLayer, "Default");
    }
    if (engine::Canvas* canvas = relicShopCanvas.Get()) {
        SetLayers(&canvas->gameObject(), canvasLayer);
    }
    SetInteractable(relicShopPanelUpgradeButton, true);
}

}  // namespace dw
