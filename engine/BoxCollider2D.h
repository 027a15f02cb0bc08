#pragma once

#include "engine/Collider2D.h"

namespace engine {

// A box turned with its object; size in the object's local units.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    Shape WorldShape() const override;
};

}  // namespace engine
