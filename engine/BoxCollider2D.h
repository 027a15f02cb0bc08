#pragma once

#include "engine/Collider2D.h"
#include "engine/Math.h"

namespace engine {

// A box turned with its object; size in the object's local units.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    Shape WorldShape() const override;

private:
    // The world turn, kept for the next step: most boxes never turn.
    mutable TurnCache turn_;
};

}  // namespace engine
