/*
 * Passes its own tuning value and text pattern to the inherited relic routines, which do the rest.
 */
#include "game/progression/relics/Relic4.h"

#include "game/world/BalanceManager.h"

namespace dw {

namespace {

float Base() {
    return Relic::TuningValue(&BalanceManager::DefaultRelic4Value, 5.0f);
}

}  // namespace

// The 20 is the cap; relics 1, 2, 3 and 5 pass -1 there.
Relic4::Relic4() : Relic(4, Grade::Normal, 20, 10.0f) {}

bool Relic4::Upgrade() {
    return UpgradeWithBase(Base());
}

void Relic4::Init() {
    InitWithBase(Base());
}

void Relic4::SetData() {
    SetTexts("<color=green>+{0}%</color>");
}

}  // namespace dw
