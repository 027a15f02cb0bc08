/*
 * Puts the values it is given on the bag panel's widgets; the panel, images and plate text are
 * skipped when unset. These change at once, while the amounts go through methods that start a
 * routine by name, where the matching count method picks the label and leaves the counting to
 * CountUpLabel. Awake hides the panel, so it stays closed until ShowBagPanel(true).
 */
#include "game/progression/BagUIManager.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Singleton.h"
#include "game/progression/ByJewel.h"
#include "game/shell/CountUpLabel.h"

namespace dw {

void BagUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    ShowBagPanel(false);
}

bool BagUIManager::IsBagPanelOpened() const {
    const engine::GameObject* panel = bagPanel.Get();
    return panel != nullptr && panel->activeSelf();
}

void BagUIManager::ShowBagPanel(bool value) {
    if (engine::GameObject* panel = bagPanel.Get()) {
        panel->SetActive(value);
    }
}

void BagUIManager::SetMapImage(const std::string& sprite,
                               std::shared_ptr<engine::Texture2D> texture) {
    if (engine::Image* image = mapImage.Get()) {
        image->SetSprite(sprite);
        image->SetTexture(std::move(texture));
    }
}

void BagUIManager::SetStonePlateText(int current, int full) {
    if (engine::Text* label = stonePlateText.Get()) {
        label->SetText(std::to_string(current) + "/" + std::to_string(full));
    }
}

void BagUIManager::SetQuitButtonImage(bool isOn) {
    if (engine::Image* image = quitButtonImage.Get()) {
        image->SetSprite(quitButtonSprites[isOn ? 0 : 1]);
    }
}

void BagUIManager::SetMoneyTextWithAnim(int current, int next, GameTag::Money money) {
    StartRoutine("DoMoneyCount", DoMoneyCount(current, next, money));
}

void BagUIManager::SetJewelryTextWithAnim(int current, int next, GameTag::Jewerly jewerly) {
    StartRoutine("DoJewelryCount", DoJewelryCount(current, next, jewerly));
}

void BagUIManager::SetGoldKeyTextWithAnim(int current, int next) {
    StartRoutine("DoGoldKeyCount", DoGoldKeyCount(current, next));
}

engine::Routine BagUIManager::DoMoneyCount(int current, int next, GameTag::Money money) {
    // Any kind other than Gold goes to the diamond label, so a further kind needs its own case
    // here.
    return CountUpLabel(money == GameTag::Money::Gold ? goldText : diamondText, current, next);
}

engine::Routine BagUIManager::DoJewelryCount(int current, int next, GameTag::Jewerly jewerly) {
    return CountUpLabel(JewelText(jewerly), current, next);
}

engine::Routine BagUIManager::DoGoldKeyCount(int current, int next) {
    return CountUpLabel(goldKeyText, current, next);
}

engine::Ref<engine::Text> BagUIManager::JewelText(GameTag::Jewerly jewerly) const {
    // The order must follow the Jewerly enumeration, since ByJewel picks by its number: value 1
    // takes emeraldText. Count gives an empty reference.
    return ByJewel(jewerly,
                   std::array{rubyText, emeraldText, sapphireText, amethystText, opalText});
}

}  // namespace dw
