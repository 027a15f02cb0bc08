#include "game/shop/BuyEffectUIManager.h"

#include <algorithm>
#include <string>

#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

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
    return CountUp(i < moneyTexts.size() ? moneyTexts[i] : engine::Ref<engine::Text>{}, current,
                   next);
}

engine::Routine BuyEffectUIManager::DoJewelryCount(int current, int next, GameTag::Jewerly type) {
    const auto i = static_cast<std::size_t>(type);
    return CountUp(i < jewerlyTexts.size() ? jewerlyTexts[i] : engine::Ref<engine::Text>{}, current,
                   next);
}

engine::Routine BuyEffectUIManager::CountUp(engine::Ref<engine::Text> label, int current,
                                            int next) {
    float t = 0;
    co_await engine::WaitForSecondsRealtime{kPassWait};
    while (true) {
        t += engine::Time::fixedDeltaTime() * kCountSpeed;
        const double shown = current + (static_cast<double>(next) - current) * std::min(t, 1.0f);
        engine::Text* text = label.Get();
        if (text == nullptr) {
            co_return;
        }
        text->SetText(std::to_string(engine::TruncatedTo<long long>(shown)));
        if (t >= 1) {
            co_return;
        }
        co_await engine::WaitForSecondsRealtime{kPassWait};
    }
}

}  // namespace dw
