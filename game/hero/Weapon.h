#pragma once

#include "engine/Ref.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"

namespace dw {

// The hero's attack on a monster's cell, with the endless skills' side shots
// (behind the target and beside it) and instant kill.
class Weapon : public Matrix {
public:
    inline static engine::Ref<Weapon> instance;

    // True when the occupant died. isPenetrated allows the side shots (the
    // straight steps only).
    bool Attack(GameTag::Direction dir, Position targetPosition, bool isPenetrated);
    // The sub hit on the cell one further in dir.
    void PenetrateLiner(GameTag::Direction dir, Position targetPosition);
    // The sub hits on the two cells beside the target, across dir.
    void PenetrateT(GameTag::Direction dir, Position targetPosition);

    void Awake() override;

private:
    // A half-power hit on a cell's monster, if it holds one.
    bool SubHit(int xIdx, int yIdx);
};

}  // namespace dw
