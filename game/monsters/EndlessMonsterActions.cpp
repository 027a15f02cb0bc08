/*
 * Sets up, shows hits on and removes the monsters of the endless mode. Health and damage are fixed
 * base numbers times the difficulty read from the metre counter at set-up, so a monster keeps its
 * values while the run goes on. Look and arming are left to GuardActions, and removal goes through
 * the endless spawner, which gets the unit's cells together with its object.
 */
#include "game/monsters/EndlessMonsterActions.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerHeath.h"
#include "game/monsters/GuardActions.h"
#include "game/world/InfinityMapSpawner.h"
#include "game/world/InfinityPedometer.h"

namespace dw {
namespace {

// Returns null when no counter is registered, and the callers then fall back to their lowest
// value. The static flag keeps the error to one entry however many monsters ask.
const InfinityPedometer* Pedometer() {
    const InfinityPedometer* counter = InfinityPedometer::instance.Get();
    if (counter == nullptr) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            engine::Log::Error("monsters", "no metre counter: endless monsters scale as at 0 m");
        }
    }
    return counter;
}

}  // namespace

int EndlessMonsterActions::Difficulty() {
    const InfinityPedometer* counter = Pedometer();
    // The floor of 1 keeps the products for health and damage from becoming 0.
    return counter != nullptr ? std::max(1, counter->GetDifficulty()) : 1;
}

int EndlessMonsterActions::WorldLevel() {
    const InfinityPedometer* counter = Pedometer();
    return counter != nullptr ? std::clamp(counter->GetWorldLevel(), 0, 4) : 0;
}

void EndlessMonsterActions::SetUpSmall(NoMobileObject& unit,
                                       std::span<const std::vector<std::string>* const> sprites) {
    const std::size_t level = static_cast<std::size_t>(WorldLevel());
    // Stops at the shorter of the two lists, so an empty sprite list leaves the renderers as they
    // are.
    for (std::size_t i = 0; i < sprites.size() && i < unit.spList.size(); ++i) {
        engine::SpriteRenderer* part = unit.spList[i].Get();
        if (part == nullptr) {
            continue;
        }
        // A part whose array is too short for the level keeps its present sprite; the other parts
        // are still dressed.
        if (level < sprites[i]->size()) {
            part->SetSprite((*sprites[i])[level]);
        } else {
            engine::Log::Error("monsters", unit.gameObject().name + " has no sprite of part " +
                                               std::to_string(i) + " for world level " +
                                               std::to_string(level));
        }
    }
    GuardActions::SetBarFill(unit, 1);
    const int d = Difficulty();
    // At difficulty 3 this gives 10 x 3 = 30 health and 3 x 3 = 9 damage.
    unit.hp = unit.fullHp = static_cast<float>(kSmallHp * d);
    unit.damage = static_cast<float>(kSmallDamage * d);
    GuardActions::SetBarShown(unit, false);
    GuardActions::Arm(unit);
}

void EndlessMonsterActions::ShowSmallHit(NoMobileObject& unit, float damage, bool isCritical,
                                         bool isSubHit, bool isInstantKill) {
    GuardActions::SetBarShown(unit, true);
    GuardActions::ShowLightHit(unit, damage, isCritical, isSubHit, isInstantKill);
    // Side shots bring no counter damage to the hero.
    if (!isSubHit) {
        if (PlayerHeath* health = PlayerHeath::instance.Get()) {
            health->MinusHp(unit.counterDamage, false);
        }
    }
}

void EndlessMonsterActions::SetUpMiddleBoss(NoMobileObject& unit, engine::Vec2 offset) {
    GuardActions::RefuseSpecialHits(unit);
    GuardActions::SetBarFill(unit, 1);
    const int d = Difficulty();
    // At difficulty 3 this gives 150 health and 15 damage. Unlike SetUpSmall, this does not arm
    // the unit, which is left to the caller.
    unit.hp = unit.fullHp = static_cast<float>(kMiddleBossHp * d);
    unit.damage = static_cast<float>(kMiddleBossDamage * d);
    GuardActions::MoveBy(unit, offset);
}

void EndlessMonsterActions::DestroyOnEndlessMap(UnitObject& unit) {
    if (InfinityMapSpawner* spawner = InfinityMapSpawner::instance.Get()) {
        spawner->DestoryUnit(unit.posList(), unit.gameObject());
        return;
    }
    engine::Log::Error("monsters", "no endless spawner to remove " + unit.gameObject().name);
    // Without a spawner only the object is destroyed; this path does not touch the grid's cells.
    unit.runtime().Destroy(unit.gameObject());
}

void EndlessMonsterActions::ReturnToEndlessMap(UnitObject& unit) {
    if (InfinityMapSpawner* spawner = InfinityMapSpawner::instance.Get()) {
        spawner->RemoveUnit(unit.posList(), unit.gameObject());
        return;
    }
    engine::Log::Error("monsters", "no endless spawner to take back " + unit.gameObject().name);
    // The fallback hides the object instead of destroying it, since this is the way out for pooled
    // units.
    unit.gameObject().SetActive(false);
}

}  // namespace dw
