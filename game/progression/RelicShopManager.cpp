#include "game/progression/RelicShopManager.h"

#include "engine/Singleton.h"
#include "game/progression/RelicShopUIManager.h"
#include "game/progression/RelicStat.h"

namespace dw {

void RelicShopManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    ActivateHealPet();
    ActivateTimeRewardTimer();
}

void RelicShopManager::ActivateHealPet() {
    RelicShopUIManager* ui = RelicShopUIManager::instance.Get();
    if (ui && RelicStat::Get(GameTag::RelicType::HealPet).isHas) {
        ui->ShowHealPet(true);
    }
}

void RelicShopManager::ActivateTimeRewardTimer() {
    RelicShopUIManager* ui = RelicShopUIManager::instance.Get();
    if (ui && RelicStat::Get(GameTag::RelicType::TimeReward).isHas) {
        ui->ShowTimeReward(true);
    }
}

}  // namespace dw
