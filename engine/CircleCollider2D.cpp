/*
 * Works out a circle's world centre and radius. Mirrored scales count by size: radius 0.5 at scale
 * (2, -3) gives 1.5.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

Collider2D::Shape CircleCollider2D::WorldShape() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.center = t.TransformPoint({offset.x, offset.y, 0}).xy();
    s.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    return s;
}

}  // namespace engine
