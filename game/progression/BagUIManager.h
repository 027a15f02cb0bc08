#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "game/world/GameTag.h"

namespace dw {

// The bag panel's widgets and count-ups (all scene data). The quit button's
// sprites are its pressed look (0) and its released look (1).
class BagUIManager : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<BagUIManager> instance;

    engine::Ref<engine::GameObject> bagPanel;
    engine::Ref<engine::Image> mapImage;
    engine::Ref<engine::Image> quitButtonImage;
    std::array<std::string, 2> quitButtonSprites;
    engine::Ref<engine::Text> stonePlateText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> goldKeyText;
    engine::Ref<engine::Text> rubyText;
    engine::Ref<engine::Text> emeraldText;
    engine::Ref<engine::Text> sapphireText;
    engine::Ref<engine::Text> amethystText;
    engine::Ref<engine::Text> opalText;

    bool IsBagPanelOpened() const;
    void ShowBagPanel(bool value);
    // Shows the minimap: the sprite's name for the looks, the texture drawn.
    void SetMapImage(const std::string& sprite, std::shared_ptr<engine::Texture2D> texture);
    // "current/full".
    void SetStonePlateText(int current, int full);
    void SetQuitButtonImage(bool isOn);
    // Count-ups, on real time (they run while the game is paused).
    void SetMoneyTextWithAnim(int current, int next, GameTag::Money money);
    void SetJewelryTextWithAnim(int current, int next, GameTag::Jewerly jewerly);
    void SetGoldKeyTextWithAnim(int current, int next);
    engine::Routine DoMoneyCount(int current, int next, GameTag::Money money);
    engine::Routine DoJewelryCount(int current, int next, GameTag::Jewerly jewerly);
    engine::Routine DoGoldKeyCount(int current, int next);

    // Registers and hides the panel.
    void Awake() override;

private:
    engine::Ref<engine::Text> JewelText(GameTag::Jewerly jewerly) const;
};

}  // namespace dw
