#pragma once

#include "engine/Collider2D.h"

namespace engine {

// A circle; its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
};

}  // namespace engine
