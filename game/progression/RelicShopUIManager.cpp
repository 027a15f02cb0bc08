#include "game/progression/RelicShopUIManager.h"

#include "engine/Singleton.h"

namespace dw {

void RelicShopUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    ShowHealPet(false);
}

void RelicShopUIManager::ShowHealPet(bool value) {
    if (engine::GameObject* pet = healPet.Get()) {
        pet->SetActive(value);
    }
}

void RelicShopUIManager::ShowTimeReward(bool value) {
    if (engine::GameObject* button = timeRewardButton.Get()) {
        button->SetActive(value);
    }
    if (engine::GameObject* reward = timeReward.Get()) {
        reward->SetActive(value);
    }
}

}  // namespace dw
