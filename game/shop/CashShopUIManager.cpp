/*
 * Puts the cash shop's state on screen. The three tab methods funnel into ShowTab, which sets the
 * scroll views and tab images together. The count-up setters start a routine on the label that
 * LabelAt finds for the currency kind. Which tab is open is not stored, so it can be read only
 * from the widgets.
 */
#include "game/shop/CashShopUIManager.h"

#include "engine/Singleton.h"
#include "game/shell/CountUpLabel.h"
#include "game/shell/SpritePairLook.h"

namespace dw {
namespace {

template <std::size_t N, class Index>
engine::Ref<engine::Text> LabelAt(const std::array<engine::Ref<engine::Text>, N>& labels,
                                  Index index) {
    // A negative index becomes a huge unsigned value, so the one comparison rejects both ends, and
    // the caller gets an empty reference.
    const auto i = static_cast<std::size_t>(index);
    return i < N ? labels[i] : engine::Ref<engine::Text>{};
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

}  // namespace

void CashShopUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void CashShopUIManager::ShowCashShopPanel(bool value) {
    SetShown(cashShopPanel, value);
}

void CashShopUIManager::ShowTab(Tab tab) {
    // All three views are set, not just the chosen one, so the tab shown earlier is hidden without
    // having to be remembered.
    SetShown(packScrollView, tab == Tab::Pack);
    SetShown(jewerlyScrollView, tab == Tab::Jewerly);
    SetShown(moneyScrollView, tab == Tab::Money);
    // The flag picks from the pair, whose first sprite is the selected look.
    ShowSpritePair(packTabImage, packTabSprites, tab == Tab::Pack);
    ShowSpritePair(jewerlyTabImage, jewerlyTabSprites, tab == Tab::Jewerly);
    ShowSpritePair(moneyTabImage, moneyTabSprites, tab == Tab::Money);
}

void CashShopUIManager::ShowPackScrollView() {
    ShowTab(Tab::Pack);
}

void CashShopUIManager::ShowJewerlyScrollView() {
    ShowTab(Tab::Jewerly);
}

void CashShopUIManager::ShowMoneyScrollView() {
    ShowTab(Tab::Money);
}

void CashShopUIManager::SetQuitButtonImage(bool isOn) {
    ShowSpritePair(quitButtonImage, quitButtonSprites, isOn);
}

void CashShopUIManager::SetJewelryTextWithAnim(int currentJewelry, int nextJewelry,
                                               GameTag::Jewerly jewerly) {
    StartRoutine("DoJewelryCount", DoJewelryCount(currentJewelry, nextJewelry, jewerly));
}

void CashShopUIManager::SetGoldTextWithAnim(int currentGold, int nextGold, GameTag::Money type) {
    StartRoutine("DoGoldCount", DoGoldCount(currentGold, nextGold, type));
}

engine::Routine CashShopUIManager::DoJewelryCount(int current, int next, GameTag::Jewerly jewerly) {
    // The routine comes from CountUpLabel; StartRoutine in the setter is what runs it.
    return CountUpLabel(LabelAt(jewerlyTexts, jewerly), current, next);
}

engine::Routine CashShopUIManager::DoGoldCount(int current, int next, GameTag::Money type) {
    return CountUpLabel(LabelAt(moneyTexts, type), current, next);
}

}  // namespace dw
