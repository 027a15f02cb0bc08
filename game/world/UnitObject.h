#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"

namespace dw {

// An occupant of the grid: a monster, a trap or shooter, a box, spring, map
// paper or stone plate, soil, stone, a column or an ore vein.
//
// Set-up follows the engine's activation: the first time the object becomes
// active, InitOnce and then SetImage run, and at every activation (the first
// included, right after) Init runs. Deactivation calls nothing on the unit.
// On a staged map the spawner fills posList before the first activation, so
// InitOnce may read the anchor's row; in the endless mode it is filled after.
class UnitObject : public Matrix {
public:
    // The cells the unit covers, in reading order from its top-left cell
    // (element 0 is the anchor). Movers change the cells in place.
    std::vector<Position>& posList() { return posList_; }
    const std::vector<Position>& posList() const { return posList_; }
    void SetPosList(std::vector<Position> cells) { posList_ = std::move(cells); }

    // Alternative looks of the main sprite (sprite names), and the renderer
    // that shows it.
    std::vector<std::string> images;
    engine::Ref<engine::SpriteRenderer> sr;
    // The health bar's fill (of monsters that show one), a child of this
    // unit's object; its parent is the whole bar, shown or hidden as one.
    // Shrinking it in x empties the bar.
    engine::Ref<engine::Transform> hpTr;

    float hp = 0;
    // hp never exceeds it.
    float fullHp = 0;
    // Health and damage before growth with the difficulty band, and their
    // growth factors per band.
    float defaultHp = 0;
    float hpWeight = 0;
    float defaultDamage = 0;
    float damageWeight = 0;
    // The unit's difficulty band.
    int difficulty = 0;
    // Health the hero loses when he hits the unit (the dig cost of soil and
    // ore; 0 for every other kind).
    float counterDamage = 0;
    bool isInstantKillAcceptable = true;
    bool isSubHitAcceptable = true;

    // Picks one of images at random when there is more than one.
    virtual void SetImage();
    // The hit rule; true when the hit killed or broke the unit.
    virtual bool DoHit(float damage, bool isCritical, bool isSubHit, bool isInstantKill);
    // Death or breaking: effects, rewards, leaving the grid.
    virtual void Die() = 0;
    // Set-up at every activation.
    virtual void Init() = 0;
    // Set-up at the first activation.
    virtual void InitOnce() = 0;
    // Shows a hit that reached the unit, with the damage the hit carried.
    virtual void DoCounterAttack(float damage, bool isCritical, bool isSubHit,
                                 bool isInstantKill) = 0;

    // The shovel's and the pets' entry point; the same as DoHit.
    bool Hit(float damage, bool isCritical, bool isSubHit, bool isInstantKill) {
        return DoHit(damage, isCritical, isSubHit, isInstantKill);
    }

    void Awake() final;
    void OnEnable() final;

private:
    std::vector<Position> posList_;
};

}  // namespace dw
