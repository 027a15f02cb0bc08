/*
 * Starts a count-up routine on the label of one currency kind. The two setters are the entry
 * points, and each hands StartRoutine the routine that the matching Do method builds. Nothing is
 * remembered here between count-ups.
 */
#include "game/shop/BuyEffectUIManager.h"

#include "engine/Singleton.h"
#include "game/shell/CountUpLabel.h"

namespace dw {

void BuyEffectUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void BuyEffectUIManager::SetMoneyTextWithAnim(int currentMoney, int nextMoney,
                                              GameTag::Money type) {
    StartRoutine("DoMoneyCount", DoMoneyCount(currentMoney, nextMoney, type));
}

void BuyEffectUIManager::SetJewelryTextWithAnim(int currentJewelry, int nextJewelry,
                                                GameTag::Jewerly jewerly) {
    StartRoutine("DoJewelryCount", DoJewelryCount(currentJewelry, nextJewelry, jewerly));
}

engine::Routine BuyEffectUIManager::DoMoneyCount(int current, int next, GameTag::Money type) {
    const auto i = static_cast<std::size_t>(type);
    // This is no coroutine itself but passes on the one CountUpLabel makes. A kind outside the
    // array, such as value 2 here, yields an empty reference instead of reading past the end.
    return CountUpLabel(i < moneyTexts.size() ? moneyTexts[i] : engine::Ref<engine::Text>{},
                        current, next);
}

engine::Routine BuyEffectUIManager::DoJewelryCount(int current, int next, GameTag::Jewerly type) {
    const auto i = static_cast<std::size_t>(type);
    return CountUpLabel(i < jewerlyTexts.size() ? jewerlyTexts[i] : engine::Ref<engine::Text>{},
                        current, next);
}

}  // namespace dw
