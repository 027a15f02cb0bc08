#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/world/NoMobileObject.h"
#include "game/world/Position.h"

namespace dw {

class BalanceManager;

// The steps the stationary monsters share: the mimic, the middle bosses
// and bosses of the staged maps, and their endless twins, which call the
// same steps so that both modes fight alike.
class GuardActions {
public:
    GuardActions() = delete;

    // One attack test (the body of AttackAnim): while armed, the first
    // trigger cell the hero stands on turns the monster, plays its state
    // from the start and disarms it; with no match the animator is sent
    // back to "Idle" unless it already is there.
    static void AttackTest(NoMobileObject& unit, std::span<const GuardTriggerTable::Cell> cells,
                           Position anchor);
    // The attack test from the unit's anchor cell; nothing for a unit that
    // is not on the map.
    static void AttackTestAtAnchor(NoMobileObject& unit,
                                   std::span<const GuardTriggerTable::Cell> cells);
    // Scale x 1 for Normal, -1 for Mirrored; Unchanged leaves it.
    static void Face(NoMobileObject& unit, GuardTriggerTable::Facing facing);

    // The staged monsters' growth: band from the anchor row, then damage
    // and health from the stage's entry of the given tables grown by the
    // stage's weights. A table without the stage's entry logs and leaves a
    // harmless unit (no damage, one health) instead of reading past it.
    static void ScaleForStage(NoMobileObject& unit, std::span<const float> powers,
                              std::span<const float> hps);
    // The staged set-up once placed: ScaleForStage from the named tables of
    // the balance values (a harmless unit without them), a full bar, and the
    // move by the kind's offset.
    static void SetUpStaged(NoMobileObject& unit, std::vector<float> BalanceManager::*powers,
                            std::vector<float> BalanceManager::*hps, engine::Vec2 offset);
    // Middle bosses and bosses: side shots pass them by, and an instant
    // kill only deals its damage.
    static void RefuseSpecialHits(NoMobileObject& unit);
    // Moves the object by a world offset (once, after placement).
    static void MoveBy(NoMobileObject& unit, engine::Vec2 offset);

    // The bar's fill to (fraction, 1, 1), and the bar as a whole.
    static void SetBarFill(NoMobileObject& unit, float fraction);
    static void SetBarShown(NoMobileObject& unit, bool shown);

    // Ready to strike from the idle pose (the activation's part of arming;
    // the unit starts its own attack routine).
    static void Arm(NoMobileObject& unit);

    // The hit as middle bosses and bosses show it: nothing for a side
    // shot, otherwise a plain number (never "HEAD SHOT"), the bar and the
    // flash.
    static void ShowHeavyHit(NoMobileObject& unit, float damage, bool isCritical, bool isSubHit);
    // The hit as a one-cell monster shows it: the number (or "HEAD SHOT"),
    // the bar's fill, the flash, and the slash or head-shot mark.
    static void ShowLightHit(NoMobileObject& unit, float damage, bool isCritical, bool isSubHit,
                             bool isInstantKill);

    // The first step of every death: the attack stops at once (the object
    // goes only at the end of the frame) and the body parts come apart.
    static void BreakApart(NoMobileObject& unit);
    // A staged unit leaves the map: its cells become SoilEmpty and are
    // saved, and the object goes.
    static void LeaveStagedMap(NoMobileObject& unit);

    // Breath sound at once, then every 5 to 8 s, for as long as it runs.
    static engine::Routine Breathe(NoMobileObject& unit);

    static engine::Vec3 PositionOf(const NoMobileObject& unit);
};

}  // namespace dw
