/*
 * Works out a box's world centre, turn and half extents from its transform. Scale may be negative,
 * so extents are made positive: size 2 at scale -3 gives 3.
 */
#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

Collider2D::Shape BoxCollider2D::WorldShape() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const float angle = t.eulerAngles().z * kDeg2Rad;
    Shape s;
    s.kind = Shape::Kind::Box;
    s.center = t.TransformPoint({offset.x, offset.y, 0}).xy();
    s.halfExtents = {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
    const TurnCache::Turn turn = turn_.Of(angle);
    s.cosAngle = turn.c;
    s.sinAngle = turn.s;
    return s;
}

}  // namespace engine
