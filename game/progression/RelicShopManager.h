#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

class PopUpPanelEffect;

// The lobby's relic shop: opens and fills the shop panel, opens relic boxes
// (each raises one relic drawn by weight, with the box animation), shows a
// relic's info panel, and shows the two lobby objects that follow from owned
// relics, the heal pet and the idle reward's button. Its widgets live in
// RelicShopUIManager; the scene's buttons call the entry points by name.
class RelicShopManager : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<RelicShopManager> instance;

    // Scene data: the shop panel's open and close animation.
    engine::Ref<PopUpPanelEffect> popUpPanelEffect;
    // Boxes opened so far by this install ("RelicGotchaCount").
    int gotchaTryCount = 0;

    // Entry points (buttons).
    void OpenRelicShopPanel();
    void CloseRelicShopPanel();
    // Opens one box. A draw that lands on a relic at its cap keeps the box
    // and records nothing.
    void DoGetCha();
    void OpenRelicDataPanel(int idx);
    void CloseRelicDataPanel();
    void ChangeQuitButton(bool isOn);
    void ChangeGotchaButton(bool isOn);

    // Shows the heal pet when the HealPet relic is owned; never hides it.
    void ActivateHealPet();
    // Shows the idle reward's button when the TimeReward relic is owned;
    // never hides it.
    void ActivateTimeRewardTimer();
    // Level label i: "Lv:Max" at a cap, else "Lv:" and the level.
    void RefreshRelicLevel(int i);

    // The relic a draw r (0 to 100) lands on: the first, in table order,
    // whose running sum of weights reaches r; a draw on a boundary goes to
    // the lower relic, and none goes past the last.
    static int PickRelic(float r);

    // Registers, then shows the notice mark and what the owned relics call
    // for. Must be created after RelicStat and RelicShopUIManager.
    void Awake() override;
    // Reads the draw count.
    void Start() override;
};

}  // namespace dw
