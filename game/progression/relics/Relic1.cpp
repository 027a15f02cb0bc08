/*
 * Hands this relic's tuning value to the upgrade and start-up routines it inherits from Relic, and
 * supplies its text pattern.
 */
#include "game/progression/relics/Relic1.h"

#include "game/world/BalanceManager.h"

namespace dw {

namespace {

float Base() {
    return Relic::TuningValue(&BalanceManager::DefaultRelic1Value, 2.0f);
}

}  // namespace

Relic1::Relic1() : Relic(1, Grade::Normal, -1, 22.33f) {}

bool Relic1::Upgrade() {
    // Base is called anew here, not kept from Init.
    return UpgradeWithBase(Base());
}

void Relic1::Init() {
    InitWithBase(Base());
}

void Relic1::SetData() {
    SetTexts("<color=green>+{0}%</color>");
}

}  // namespace dw
