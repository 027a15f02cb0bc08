#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/shell/TutorialAction.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class ScrollView;
}  // namespace engine

namespace dw {

// The lobby tutorial's last steps, in the stat shop: the shop raised, the
// upgrade rows described (two steps that end by themselves), one strength
// level bought and the shop closed, which lowers it again and reports the
// tutorial's end. The click steps end through the scene's button triggers.

class StatShopClickAction : public TutorialAction {
public:
    engine::Ref<engine::GameObject> statShop;
    std::vector<engine::Ref<engine::GameObject>> statShopChilds;
    engine::Ref<engine::Canvas> statShopCanvas;

    void InitOnce() override;
    void Init() override;
    void Reset() override {}
};

class StatUpgradeTypeDescriptionAction : public TutorialAction {
public:
    static constexpr float kWaitSeconds = 2.5f;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Button> strengthUpgradeButton;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

class StatUpgradeDescriptionAction : public TutorialAction {
public:
    static constexpr float kWaitSeconds = 2.5f;
    engine::Ref<engine::Button> statShopPanelQuitButton;
    engine::Ref<engine::Button> strengthUpgradeButton;
    engine::Ref<engine::Button> powerUpgradeButton;
    engine::Ref<engine::Button> hpUpgradeButton;
    engine::Ref<engine::Button> matchlessUpgradeButton;
    engine::Ref<engine::Button> redPotionUpgradeButton;
    engine::Ref<engine::Button> attackPetUpgradeButton;
    engine::Ref<engine::ScrollView> scrollRect;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

class StatUpgradeAction : public TutorialAction {
public:
    engine::Ref<engine::Button> strengthUpgradeButton;

    void InitOnce() override {}
    void Init() override;
    void Reset() override {}
};

class StatShopCloseAction : public TutorialAction {
public:
    engine::Ref<engine::GameObject> statShop;
    std::vector<engine::Ref<engine::GameObject>> statShopChilds;
    engine::Ref<engine::Canvas> statShopCanvas;
    engine::Ref<engine::Button> statShopPanelQuitButton;
    engine::Ref<engine::Button> upgradePowerButton;
    engine::Ref<engine::Button> upgradeStrengthButton;
    engine::Ref<engine::Button> upgradeHpButton;
    engine::Ref<engine::Button> upgradeRedPotionButton;
    engine::Ref<engine::Button> upgradeMatchlessButton;
    engine::Ref<engine::Button> upgradeAttackPetButton;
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
