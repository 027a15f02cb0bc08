/*
 * Keeps the relics and the box count in static storage, so they outlive any single RelicStat.
 * Awake registers the component and runs Init, which refreshes the relics in place and reads the
 * box count from the store. After that, PlusRelicBoxCount changes the count in memory and in the
 * store together, and taking a box goes through it as well.
 */
#include "game/progression/RelicStat.h"

#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Singleton.h"
#include "game/progression/Saturating.h"
#include "game/progression/SavedInt.h"
#include "game/progression/relics/Relic1.h"
#include "game/progression/relics/Relic2.h"
#include "game/progression/relics/Relic3.h"
#include "game/progression/relics/Relic4.h"
#include "game/progression/relics/Relic5.h"
#include "game/progression/relics/Relic6.h"
#include "game/progression/relics/Relic7.h"
#include "game/progression/relics/Relic8.h"
#include "game/progression/relics/Relic9.h"
#include "game/shell/LocalizationString.h"
#include "game/world/BalanceManager.h"

namespace dw {

namespace {

constexpr std::string_view kChannel = "relic";

// The order here fixes the relic indexes: Get casts a RelicType straight to a position, so moving
// an entry changes which relic a type means.
RelicStat::Table MakeTable() {
    return {std::make_unique<Relic1>(), std::make_unique<Relic2>(), std::make_unique<Relic3>(),
            std::make_unique<Relic4>(), std::make_unique<Relic5>(), std::make_unique<Relic6>(),
            std::make_unique<Relic7>(), std::make_unique<Relic8>(), std::make_unique<Relic9>()};
}

std::string_view BoxCountKey() {
    return GameTag::Name(GameTag::LocalKey::RelicBoxCount);
}

}  // namespace

RelicStat::Table& RelicStat::relics() {
    static Table table = MakeTable();
    return table;
}

// The type's value must lie in 0 to 8, as it indexes the table directly.
Relic& RelicStat::Get(GameTag::RelicType type) {
    return *relics()[static_cast<std::size_t>(type)];
}

// Assigning a new table destroys the old relics, so a Relic& taken from Get before this call must
// not be used after it.
void RelicStat::ResetForNewRun() {
    relics() = MakeTable();
    relicBoxCount = 0;
}

void RelicStat::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    Init();
}

void RelicStat::Init() {
    // Both are scene data the table is built from; without them the relics
    // still load their levels, on the built-in base values and without texts.
    if (!BalanceManager::instance) {
        engine::Log::Warning(kChannel, "relic table set up without tuning values; using defaults");
    }
    if (!LocalizationString::instance) {
        engine::Log::Warning(kChannel, "relic table set up without display texts");
    }
    for (const std::unique_ptr<Relic>& relic : relics()) {
        relic->Init();
        relic->SetData();
    }
    // A damaged save owes no box: a negative count reads as none.
    relicBoxCount =
        LoadSavedInt(BoxCountKey(), SavedRange::AtLeast(0), OutOfRange::Nearest, 0, kChannel);
}

// False can also come from the relic itself, whose own result is passed on; only an index outside
// 0 to 8 is logged here.
bool RelicStat::Upgrade(int idx) {
    if (idx < 0 || idx >= GetRelicTypeCount()) {
        engine::Log::Error(kChannel, "no relic " + std::to_string(idx));
        return false;
    }
    return relics()[static_cast<std::size_t>(idx)]->Upgrade();
}

int RelicStat::GetRelicTypeCount() const {
    return static_cast<int>(relics().size());
}

void RelicStat::PlusRelicBoxCount() {
    PlusRelicBoxCount(1);
}

void RelicStat::PlusRelicBoxCount(int value) {
    // A negative value takes boxes. At the int limit the count stays put: 2147483647 plus 1 is
    // still 2147483647.
    relicBoxCount = SaturatingAdd(relicBoxCount, value);
    engine::PlayerPrefs::SetInt(BoxCountKey(), relicBoxCount);
}

void RelicStat::MinusRelicBoxCount() {
    PlusRelicBoxCount(-1);
}

}  // namespace dw
