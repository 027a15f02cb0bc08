#pragma once

#include <cstdint>

#include "engine/Collider2D.h"

namespace engine {

// A box turned with its object; size in the object's local units.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    Shape WorldShape() const override;

private:
    // The cosine and sine of the last world turn seen, kept for the next
    // step: most boxes never turn.
    mutable std::uint32_t turnBits_ = 0;  // the bits of 0.0f
    mutable float cos_ = 1;
    mutable float sin_ = 0;
};

}  // namespace engine
