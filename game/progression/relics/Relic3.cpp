/*
 * Ties one tuning value, 5 by its local default, to the inherited upgrade and start-up routines.
 */
#include "game/progression/relics/Relic3.h"

#include "game/world/BalanceManager.h"

namespace dw {

namespace {

float Base() {
    return Relic::TuningValue(&BalanceManager::DefaultRelic3Value, 5.0f);
}

}  // namespace

Relic3::Relic3() : Relic(3, Grade::Normal, -1, 22.33f) {}

bool Relic3::Upgrade() {
    return UpgradeWithBase(Base());
}

void Relic3::Init() {
    // Init and Upgrade both call Base, so they work from the same source.
    InitWithBase(Base());
}

void Relic3::SetData() {
    SetTexts("<color=green>+{0}%</color>");
}

}  // namespace dw
