/*
 * Connects its tuning value to the inherited upgrade and start-up routines and sets how the effect
 * reads.
 */
#include "game/progression/relics/Relic5.h"

#include "game/world/BalanceManager.h"

namespace dw {

namespace {

float Base() {
    return Relic::TuningValue(&BalanceManager::DefaultRelic5Value, 2.0f);
}

}  // namespace

Relic5::Relic5() : Relic(5, Grade::Normal, -1, 10.0f) {}

bool Relic5::Upgrade() {
    return UpgradeWithBase(Base());
}

void Relic5::Init() {
    InitWithBase(Base());
}

void Relic5::SetData() {
    // An effect of 4 reads as +4% in green.
    SetTexts("<color=green>+{0}%</color>");
}

}  // namespace dw
