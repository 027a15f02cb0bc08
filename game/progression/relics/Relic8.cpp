#include "game/progression/relics/Relic8.h"

#include "game/progression/RelicShopManager.h"
#include "game/world/BalanceManager.h"

namespace dw {

namespace {

float Base() {
    return Relic::TuningValue(&BalanceManager::DefaultRelic8Value, 1.0f);
}

}  // namespace

Relic8::Relic8() : Relic(8, Grade::Unique, 20, 1.0f) {}

bool Relic8::Upgrade() {
    if (AtCap()) {
        return false;
    }
    // The pet is shown before the level rises, at every level-up, even when
    // it already shows.
    isHas = true;
    if (RelicShopManager* shop = RelicShopManager::instance.Get()) {
        shop->ActivateHealPet();
    }
    return UpgradeWithBase(Base());
}

void Relic8::Init() {
    InitWithBase(Base());
}

void Relic8::SetData() {
    SetTexts("<color=green>+{0}%</color>");
}

}  // namespace dw
