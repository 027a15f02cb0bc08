/*
 * Creates two parentless objects, one holding a StageManager constructed with the built-in maps,
 * the other a BalanceManager that receives its values after being added.
 */
#include "content/scenes/WorldManagers.h"

#include "content/BalanceValues.h"
#include "content/maps/BuiltInMaps.h"
#include "engine/Runtime.h"
#include "game/world/BalanceManager.h"
#include "game/world/StageManager.h"

namespace dw {

void AddWorldManagers(engine::Runtime& rt) {
    rt.CreateObject("StageManager").AddComponent<StageManager>(BuiltInMaps::Make());
    auto& balance = rt.CreateObject("BalanceManager").AddComponent<BalanceManager>();
    BalanceValues::Apply(balance);
}

}  // namespace dw
