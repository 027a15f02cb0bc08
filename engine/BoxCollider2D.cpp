#include "engine/BoxCollider2D.h"

#include <bit>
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
    if (const auto bits = std::bit_cast<std::uint32_t>(angle); bits != turnBits_) {
        cos_ = std::cos(angle);
        sin_ = std::sin(angle);
        turnBits_ = bits;
    }
    s.cosAngle = cos_;
    s.sinAngle = sin_;
    return s;
}

}  // namespace engine
