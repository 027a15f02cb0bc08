#include "game/hero/PlayerDecoManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {
namespace {

// Entry `level / 10` of a set, held to the set's first ten; a set shorter
// than the scene promised draws nothing for the missing entries.
const std::string& EntryFor(const std::vector<std::string>& set, int level) {
    static const std::string none;
    const auto index = static_cast<std::size_t>(std::clamp(level / 10, 0, 9));
    if (index >= set.size()) {
        engine::Log::Error("hero", "a sprite set of the hero is shorter than its levels need");
        return none;
    }
    return set[index];
}

}  // namespace

void PlayerDecoManager::Awake() {
    SetSingleton();
}

void PlayerDecoManager::SetSingleton() {
    if (!instance) {
        instance = RefTo(this);
    } else if (instance.Get() != this) {
        runtime().Destroy(gameObject());
    }
    // Marked in either case; the engine keeps only root objects.
    if (!gameObject().transform().parent()) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

std::vector<std::string> PlayerDecoManager::GetAllSprite(int hpLv, int strengthLv,
                                                         int powerLv) const {
    const std::string& shovel = EntryFor(shovels, strengthLv);
    const std::string& weapon = EntryFor(weapons, powerLv);
    return {EntryFor(heads, hpLv),
            EntryFor(bodys, hpLv),
            EntryFor(rightLegs, hpLv),
            EntryFor(leftLegs, hpLv),
            shovel,
            shovel,
            weapon,
            weapon};
}

std::vector<std::string> PlayerDecoManager::GetAllAttackPetSprite(int attackPetLv) const {
    return {EntryFor(attackPetHeads, attackPetLv), EntryFor(attackPetBodys, attackPetLv),
            EntryFor(attackPetTails, attackPetLv), EntryFor(attackPetRightWings, attackPetLv),
            EntryFor(attackPetLeftWings, attackPetLv)};
}

}  // namespace dw
