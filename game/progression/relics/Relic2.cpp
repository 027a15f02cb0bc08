/*
 * Supplies the tuning value and text pattern, while the inherited routines do the upgrade and
 * start-up work.
 */
#include "game/progression/relics/Relic2.h"

#include "game/world/BalanceManager.h"

namespace dw {

namespace {

float Base() {
    return Relic::TuningValue(&BalanceManager::DefaultRelic2Value, 2.0f);
}

}  // namespace

Relic2::Relic2() : Relic(2, Grade::Normal, -1, 22.33f) {}

bool Relic2::Upgrade() {
    // The caller gets UpgradeWithBase's own answer, unchanged.
    return UpgradeWithBase(Base());
}

void Relic2::Init() {
    InitWithBase(Base());
}

void Relic2::SetData() {
    SetTexts("<color=green>+{0}%</color>");
}

}  // namespace dw
