/*
 * Owns the app-wide table of passive skills and refreshes their owned flags each time a holder
 * starts up. The flags are derived from the metre counter's best rather than saved themselves. The
 * table is static, so it outlives the scene component that updates it.
 */
#include "game/world/InfinityStat.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/skills/InfinityPassiveSkill1.h"
#include "game/world/skills/InfinityPassiveSkill2.h"
#include "game/world/skills/InfinityPassiveSkill3.h"
#include "game/world/skills/InfinityPassiveSkill4.h"
#include "game/world/skills/InfinityPassiveSkill5.h"
#include "game/world/skills/InfinityPassiveSkill6.h"
#include "game/world/skills/InfinityPassiveSkill7.h"
#include "game/world/skills/InfinityPassiveSkill8.h"

namespace dw {

InfinityStat::Table& InfinityStat::skills() {
    // Built on the first call and kept until the app ends. Get indexes by the enum's value, so the
    // order of this list must match InfSkillType.
    static Table table = [] {
        return Table{
            std::make_unique<InfinityPassiveSkill1>(), std::make_unique<InfinityPassiveSkill2>(),
            std::make_unique<InfinityPassiveSkill3>(), std::make_unique<InfinityPassiveSkill4>(),
            std::make_unique<InfinityPassiveSkill5>(), std::make_unique<InfinityPassiveSkill6>(),
            std::make_unique<InfinityPassiveSkill7>(), std::make_unique<InfinityPassiveSkill8>()};
    }();
    return table;
}

InfinityPassiveSkill& InfinityStat::Get(GameTag::InfSkillType type) {
    // The index is not range-checked: only values 0 to 7 are valid.
    return *skills()[static_cast<std::size_t>(type)];
}

void InfinityStat::ResetForNewRun() {
    for (auto& skill : skills()) {
        // Clears the flags only. The saved best is untouched, so the next SetData marks the
        // reached skills again.
        skill->SetIsHas(false);
    }
}

void InfinityStat::SetData() {
    if (!InfinityPedometer::instance) {
        engine::Log::Error("map", "skills read before the metre counter started; none marked");
        return;
    }
    for (auto& skill : skills()) {
        skill->SetData();
    }
}

void InfinityStat::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // Runs whether or not this holder won the claim, because the marks go into the shared table
    // and not into the instance.
    SetData();
}

}  // namespace dw
