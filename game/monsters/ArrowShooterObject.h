#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/world/PlacedObject.h"

namespace dw {

// The one design of the four arrow shooters: three arrows fired in turn,
// each sitting loaded on the shooter for 3 s and then flying away one cell
// per 0.05 s, for at most 10 steps or 0.5 s, through empty and dug cells,
// hurting the hero on the cell it reaches him. The first other occupant
// stops it harmlessly. Everything is read from the grid's cell codes; the
// arrow objects only show the flight. The subclasses give the direction.
//
// The steps of a flight are timed from its launch, not one after the other:
// a wait ends at the first frame past it, and nine such overshoots would
// let the half-second timer end a flight before its ninth step.
class ArrowShooterObject : public PlacedObject {
public:
    static constexpr float moveTime = 0.05f;
    static constexpr float coolTime = 3.0f;
    static constexpr int range = 10;

    // The arrows (scene data), each placed by its local position: zero is
    // on the shooter. Their parent's axes must be the world's, one world
    // unit per local unit, for a step of moveValue to cover one cell.
    std::array<engine::Ref<engine::GameObject>, 3> arrows;
    // The arrow loaded or flying.
    int currentArrowIdx = 0;
    engine::WaitForSeconds coolTimer{coolTime};
    // The longest flight.
    engine::WaitForSeconds attackTimer{range * moveTime};

    static constexpr const char* kDoRunRoutine = "DoRun";
    static constexpr const char* kMoveArrowRoutine = "MoveArrow";
    static constexpr const char* kAttackTimerRoutine = "RunAttackTimer";

    void InitOnce() override;
    void Init() override;
    void Die() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
    // Starts the next arrow's cycle when none runs.
    void Run() override;

    int GetNextArrowIdx() const;

    // The grid step of one flight step: columns and rows (rows grow
    // downward).
    int stepX() const { return stepX_; }
    int stepY() const { return stepY_; }

protected:
    ArrowShooterObject(int stepX, int stepY) : stepX_(stepX), stepY_(stepY) {}

private:
    engine::Routine DoRun();
    engine::Routine MoveArrow();
    engine::Routine RunAttackTimer();
    engine::GameObject* CurrentArrow() const;
    // Puts the current arrow back on the shooter, hidden, re-arms and moves
    // on to the next arrow.
    void EndFlight();

    int stepX_;
    int stepY_;
};

}  // namespace dw
