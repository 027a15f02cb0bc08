#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/shell/TutorialAction.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
}  // namespace engine

namespace dw {

// The lobby tutorial's steps in the relic shop: the shop raised above the
// overlay, two descriptions that end by themselves, one box opened and the
// shop closed (and lowered) again. The click steps end through the triggers
// the scene puts on the shop's buttons.

// What a shop step raises: the shop's lobby object (its renderers and its
// canvas) and every renderer below it, gathered once.
std::vector<engine::Ref<engine::GameObject>> GatherShopChilds(engine::GameObject* shop);
// Raises the shop, its gathered renderers (object layer "UI", so they take
// touches) and the shop's canvas to the sorting layer above the overlay.
void RaiseShop(engine::GameObject* shop, const std::vector<engine::Ref<engine::GameObject>>& childs,
               engine::Canvas* canvas);

class RelicShopClickAction : public TutorialAction {
public:
    engine::Ref<engine::GameObject> relicShop;
    engine::Ref<engine::Canvas> relicShopCanvas;
    std::vector<engine::Ref<engine::GameObject>> relicShopChilds;

    void InitOnce() override;
    void Init() override;
    void Reset() override {}
};

class RelicShopTypeDescriptionAction : public TutorialAction {
public:
    static constexpr float kWaitSeconds = 2.5f;
    engine::Ref<engine::Button> openButton;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

class RelicShopOpenDescriptionAction : public TutorialAction {
public:
    static constexpr float kWaitSeconds = 2.5f;
    engine::Ref<engine::Button> quitButton;
    engine::Ref<engine::Button> openButton;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

class RelicBoxOpenAction : public TutorialAction {
public:
    engine::Ref<engine::Button> openButton;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

class RelicShopCloseAction : public TutorialAction {
public:
    engine::Ref<engine::GameObject> relicShop;
    engine::Ref<engine::Canvas> relicShopCanvas;
    std::vector<engine::Ref<engine::GameObject>> relicShopChilds;
    engine::Ref<engine::Button> relicShopPanelQuitButton;
    engine::Ref<engine::Button> relicShopPanelUpgradeButton;
    // The sorting layers the shop goes back to when the step is hidden, as
    // the scene draws it outside the tutorial.
    std::string shopLayer = "UI";
    std::string childLayer = "UnderUI";
    std::string canvasLayer = "UI";

    void InitOnce() override;
    void Init() override;
    void Reset() override;
};

}  // namespace dw
