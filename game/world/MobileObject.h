#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/world/GameTag.h"
#include "game/world/UnitObject.h"
#include "game/world/pathfind/Grid.h"
#include "game/world/pathfind/Pathfinding.h"
#include "game/world/pathfind/Point.h"

namespace dw {

// Base of the walking monsters of the staged maps (all 1 by 1). Once per
// physics step a monster that sees the hero inside its square window plans
// a 4-directional path to him over the free cells of the window and takes
// one cell of it, rewriting and saving the grid at the start of the step;
// when the hero stands orthogonally next to it, it plays an attack whose
// animation events hurt him. Every step is planned anew from the grid, so
// monsters react at once to dug cells, other monsters and the hero's moves.
//
// Window coordinates: window row i, column j stand for grid row y + i - half
// and column x + j - half, (x, y) being the anchor and half
// halfSearchLength; the monster itself is at (half, half). The path's
// points carry the window row in x and the column in y.
class MobileObject : public UnitObject {
public:
    // The kinds' sprite arrays hold one entry per stage index 0 to 5.
    static constexpr int kStageCount = 6;
    // Name under which the chase runs, for starting and stopping it.
    static constexpr const char* kChaseRoutine = "Ready";

    engine::Ref<engine::Animator> animator;
    // The body parts: the hit flash and the break-apart death.
    std::vector<engine::Ref<engine::SpriteRenderer>> spList;
    // Damage of one blow on the hero.
    float damage = 0;
    // Seconds one cell step takes (a duration, not a speed).
    float moveSpeed = 0;

    // The walkable window, rebuilt before every plan; searchLength by
    // searchLength, row major. Allocated by AllocateSearchMap.
    std::unique_ptr<bool[]> searchMap;
    // The last planned path and its search grid. Both keep their storage
    // from plan to plan, with the search's own, so planning allocates nothing
    // once the first plan is made.
    std::vector<PathFind::Point> path;
    std::optional<PathFind::Grid> grid;
    PathFind::Pathfinding::Storage searchStorage;
    // The monster's own cell in window coordinates ((half, half) after a
    // plan) and the hero's (x the window column, y the row).
    PathFind::Point currentPoint;
    PathFind::Point currentTargetPoint;
    // Side of the square window in cells (odd), and half of it.
    int searchLength = 0;
    int halfSearchLength = 0;
    // A step was decided and its move has not finished.
    bool isMoving = false;
    // An attack animation is running.
    bool isAttacking = false;
    // The kind's code, written into every cell the monster walks into.
    GameTag::UnitType type = GameTag::UnitType::Mummy;

    // The attack states' events. The blow lands wherever the hero stands
    // now: the event itself means it hit. The end of the state lets the
    // monster strike again.
    void Attack();
    void FinishAttacking() { isAttacking = false; }

    // Builds the window from the grid, its search grid and the path to the
    // hero. A cell is free when it lies on the map and is coded Empty,
    // Player or SoilEmpty, except that a cell holding a marker left for good
    // (an object tagged Empty: a used spring, a taken plate or paper) and
    // the map's entry cell are walls, so a monster never overwrites the
    // marker nor stands where the hero starts the next run. The hero's own
    // cell is always free: it is the target and never entered.
    void MakeSearchMap();
    // Steps to the first point of the path; the rest is planned again.
    void DoMove();
    // One step from current to next (window coordinates), its grid update
    // and its tween.
    void Move(PathFind::Point current, PathFind::Point nextPoint);
    // Moves a unit's code and object from cell (xIdx, yIdx) to its neighbour
    // in direction dir; the cell left becomes plain Empty floor. Saves the
    // cell left, then the cell entered.
    void MoveMatrix(GameTag::UnitType unitType, GameTag::Direction dir, int xIdx, int yIdx);
    // Strikes at a hero in one of the four orthogonal neighbours, or goes
    // idle. Diagonal neighbours are never attacked.
    void DoAttack();

    // The window as the last MakeSearchMap left it.
    bool SearchMapAt(int row, int column) const {
        return searchMap[static_cast<std::size_t>(row * searchLength + column)];
    }

protected:
    // Sets the window's side and allocates its map.
    void AllocateSearchMap(int length);
    // Waits one physics step, then runs one chase step per physics step
    // until the object is deactivated.
    engine::Routine Ready();
    void StartChase() { StartRoutine(kChaseRoutine, Ready()); }

    // The shared one-time set-up of the kinds: the stage's sprites on the
    // parts (renderer i takes entry `stage` of stageImages[i]), the band of the
    // anchor row, the window, the offset from the cell's centre, and damage
    // and health from the stage's tables grown by the band.
    void SetUpOnce(GameTag::UnitType kind,
                   std::span<const std::array<std::string, kStageCount>* const> stageImages,
                   int length, engine::Vec2 offset);
    // The shared set-up at each activation: the bar hidden, "Idle" from its
    // start and the chase started.
    void SetUpActivation();
    // The hit reaction of every kind: the number, the bar at the health
    // fraction, the flash, and the slash or head-shot marks.
    void ShowHit(float damageTaken, bool isCritical, bool isSubHit, bool isInstantKill);
    // The break-apart of the parts and the cells handed back (saved as dug
    // ground); the chase and the strike stop at once, the object goes at the
    // end of the frame.
    void BreakApartAndLeave();
    engine::Vec3 WorldPosition() const { return transform().position(); }

private:
    // One physics step of the chase.
    void ChaseStep();
    void ShowBar(bool shown);

    // Where the last step's tween ends: a step that starts before the
    // previous one finished (the hero left the window and came back
    // meanwhile) goes on from there, so the monster stays on its cells.
    engine::Vec3 stepTarget_{};
    bool stepUnderWay_ = false;
};

}  // namespace dw
