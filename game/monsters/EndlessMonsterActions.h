#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/world/NoMobileObject.h"
#include "game/world/UnitObject.h"

namespace dw {

// The steps the endless mode's monsters share. They scale with the depth of
// the run (the metre counter's difficulty D and world level W) instead of
// the stage and band, and leave the endless map through its spawner; what
// they show when hit and how they strike is what their staged kin do
// (GuardActions).
class EndlessMonsterActions {
public:
    EndlessMonsterActions() = delete;

    // D, at least 1; W, 0 to 4. Both read the metres now; without a metre
    // counter (logged once) the run counts as just begun.
    static int Difficulty();
    static int WorldLevel();

    // Health 10 x D and damage 3 x D for the one-cell monsters, 50 x D and
    // 5 x D for the middle bosses.
    static constexpr int kSmallHp = 10;
    static constexpr int kSmallDamage = 3;
    static constexpr int kMiddleBossHp = 50;
    static constexpr int kMiddleBossDamage = 5;

    // The one-cell monsters' set-up at creation: the parts dressed for W
    // (one sprite array per renderer of spList, in order; none for the
    // mimic), a full bar, health and damage for D, the bar hidden until the
    // first hit, armed and striking.
    static void SetUpSmall(NoMobileObject& unit,
                           std::span<const std::vector<std::string>* const> sprites);
    // The hit on a one-cell monster: the bar shows, then the hit as the
    // staged one-cell monsters show it; a hit that is not a side shot
    // passes the unit's counter damage (0) to the hero.
    static void ShowSmallHit(NoMobileObject& unit, float damage, bool isCritical, bool isSubHit,
                             bool isInstantKill);
    // The middle bosses' set-up at creation: side shots refused, a full
    // bar, health and damage for D, moved by the kind's offset.
    static void SetUpMiddleBoss(NoMobileObject& unit, engine::Vec2 offset);

    // The unit's cells become Empty and the object is destroyed (monsters)
    // or goes back to its pool (the potion soil).
    static void DestroyOnEndlessMap(UnitObject& unit);
    static void ReturnToEndlessMap(UnitObject& unit);
};

}  // namespace dw
