/*
 * Feeds its tuning value to the inherited upgrade and start-up routines, under a cap passed to the
 * constructor.
 */
#include "game/progression/relics/Relic6.h"

#include "game/world/BalanceManager.h"

namespace dw {

namespace {

float Base() {
    return Relic::TuningValue(&BalanceManager::DefaultRelic6Value, 3.0f);
}

}  // namespace

// The cap of 10 is half that of Relic4.
Relic6::Relic6() : Relic(6, Grade::Normal, 10, 10.0f) {}

bool Relic6::Upgrade() {
    return UpgradeWithBase(Base());
}

void Relic6::Init() {
    InitWithBase(Base());
}

void Relic6::SetData() {
    SetTexts("<color=green>+{0}%</color>");
}

}  // namespace dw
