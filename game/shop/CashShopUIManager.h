#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/world/GameTag.h"

namespace dw {

// The cash shop panel's widgets: the panel, the three tabs' scroll views
// and tab images, the quit button's look and the currency labels with
// their count-ups.
class CashShopUIManager : public engine::Component {
public:
    // The first one while none is alive.
    inline static engine::Ref<CashShopUIManager> instance;

    // Scene data. Sprite pairs: selected (held) first.
    engine::Ref<engine::GameObject> cashShopPanel;
    engine::Ref<engine::GameObject> packScrollView;
    engine::Ref<engine::GameObject> jewerlyScrollView;
    engine::Ref<engine::GameObject> moneyScrollView;
    engine::Ref<engine::Image> packTabImage;
    engine::Ref<engine::Image> jewerlyTabImage;
    engine::Ref<engine::Image> moneyTabImage;
    std::array<std::string, 2> packTabSprites;
    std::array<std::string, 2> jewerlyTabSprites;
    std::array<std::string, 2> moneyTabSprites;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> quitButtonSprites;
    // In GameTag::Jewerly and GameTag::Money order.
    std::array<engine::Ref<engine::Text>, 5> jewerlyTexts;
    std::array<engine::Ref<engine::Text>, 2> moneyTexts;

    // Showing the panel starts its opening animation.
    void ShowCashShopPanel(bool value);
    void ShowPackScrollView();
    void ShowJewerlyScrollView();
    void ShowMoneyScrollView();
    void SetQuitButtonImage(bool isOn);
    void SetJewelryTextWithAnim(int currentJewelry, int nextJewelry, GameTag::Jewerly jewerly);
    void SetGoldTextWithAnim(int currentGold, int nextGold, GameTag::Money type);
    engine::Routine DoJewelryCount(int current, int next, GameTag::Jewerly jewerly);
    engine::Routine DoGoldCount(int current, int next, GameTag::Money type);

    void Awake() override;

private:
    enum class Tab { Pack, Jewerly, Money };
    void ShowTab(Tab tab);
};

}  // namespace dw
