/*
 * Holds the geometry tests behind the colliders and their registration with the physics world.
 * Each query asks WorldShape for fresh world geometry and picks the test by shape kind; box tests
 * mostly work in the box's own frame, where its sides lie along the axes. Overlap tests are
 * strict, so shapes that merely touch do not overlap, whereas segment tests count touching as a
 * hit.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

using Shape = Collider2D::Shape;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// A world point in a box's own frame, centred on the box.
Vec2 ToBoxFrame(const Shape& box, Vec2 p) {
    const Vec2 d = p - box.center;
    // Turns the offset back by the box's angle: for a box at 90 degrees (cos 0, sin 1) the world
    // offset (0, 1) becomes (1, 0), a point along the box's own x.
    return {d.x * box.cosAngle + d.y * box.sinAngle, -d.x * box.sinAngle + d.y * box.cosAngle};
}

bool PointInShape(const Shape& s, Vec2 p) {
    if (s.kind == Shape::Kind::Circle) {
        const Vec2 d = p - s.center;
        // Squared lengths are compared, which spares the square root.
        return Dot(d, d) < s.radius * s.radius;
    }
    const Vec2 q = ToBoxFrame(s, p);
    return std::abs(q.x) < s.halfExtents.x && std::abs(q.y) < s.halfExtents.y;
}

bool CircleCircle(const Shape& a, const Shape& b) {
    const Vec2 d = a.center - b.center;
    const float r = a.radius + b.radius;
    return Dot(d, d) < r * r;
}

bool CircleBox(const Shape& circle, const Shape& box) {
    const Vec2 q = ToBoxFrame(box, circle.center);
    // Clamping gives the point of the box nearest to the circle's centre; a centre inside the box
    // is its own nearest point, so d is zero.
    const Vec2 nearest{std::clamp(q.x, -box.halfExtents.x, box.halfExtents.x),
                       std::clamp(q.y, -box.halfExtents.y, box.halfExtents.y)};
    const Vec2 d = q - nearest;
    if (d.x == 0 && d.y == 0) {
        // The centre lies in the box or on its edge; a circle of no size on
        // the edge only touches.
        return circle.radius > 0 ||
               (std::abs(q.x) < box.halfExtents.x && std::abs(q.y) < box.halfExtents.y);
    }
    return Dot(d, d) < circle.radius * circle.radius;
}

// Separating axes: the two boxes' own axes.
bool BoxBox(const Shape& a, const Shape& b) {
    // Opposite sides are parallel, so two axes per box are enough. If the boxes are apart, at
    // least one of these four directions shows a gap.
    const Vec2 axes[4] = {{a.cosAngle, a.sinAngle},
                          {-a.sinAngle, a.cosAngle},
                          {b.cosAngle, b.sinAngle},
                          {-b.sinAngle, b.cosAngle}};
    auto reach = [](const Shape& s, Vec2 axis) {
        const Vec2 ux{s.cosAngle, s.sinAngle};
        const Vec2 uy{-s.sinAngle, s.cosAngle};
        // Half the length of the box's shadow on the axis.
        return s.halfExtents.x * std::abs(Dot(ux, axis)) +
               s.halfExtents.y * std::abs(Dot(uy, axis));
    };
    const Vec2 d = b.center - a.center;
    for (const Vec2& axis : axes) {
        // One axis without overlap settles it. Two upright boxes with half extents of 1 and
        // centres 2 apart give 2 >= 1 + 1, so they only touch and count as separate.
        if (std::abs(Dot(d, axis)) >= reach(a, axis) + reach(b, axis)) {
            return false;
        }
    }
    return true;
}

std::optional<float> SegmentCircle(const Shape& c, Vec2 a, Vec2 b) {
    const Vec2 f = a - c.center;
    const float rr = c.radius * c.radius;
    // A start inside or on the circle is a hit at 0. This also leaves a segment of no length with
    // only a miss to report below, before qa is used as a divisor.
    if (Dot(f, f) <= rr) {
        return 0.0f;
    }
    const Vec2 d = b - a;
    const float qa = Dot(d, d);
    if (qa == 0) {
        return std::nullopt;
    }
    // Solves |f + t * d| = radius as a quadratic in t; a negative discriminant means the line
    // passes the circle by.
    const float qb = 2 * Dot(f, d);
    const float qc = Dot(f, f) - rr;
    const float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) {
        return std::nullopt;
    }
    // The smaller root is the entry point. From (-3, 0) to (1, 0) against radius 1 at the origin,
    // qa is 16, qb -24 and qc 8, so t = (24 - 8) / 32 = 0.5, which is x = -1.
    const float t = (-qb - std::sqrt(disc)) / (2 * qa);
    if (t < 0 || t > 1) {
        return std::nullopt;
    }
    return t;
}

// Slab test in the box's own frame.
std::optional<float> SegmentBox(const Shape& box, Vec2 a, Vec2 b) {
    const Vec2 p = ToBoxFrame(box, a);
    const Vec2 q = ToBoxFrame(box, b);
    const Vec2 d = q - p;
    // The part of the segment still inside every slab seen so far, narrowed axis by axis.
    float enter = 0;
    float leave = 1;
    const float start[2] = {p.x, p.y};
    const float dir[2] = {d.x, d.y};
    const float half[2] = {box.halfExtents.x, box.halfExtents.y};
    for (int i = 0; i < 2; ++i) {
        // Parallel to this pair of sides: there is no crossing to compute, and the segment is
        // either between them all along or never.
        if (dir[i] == 0) {
            if (std::abs(start[i]) > half[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (-half[i] - start[i]) / dir[i];
        float t1 = (half[i] - start[i]) / dir[i];
        // Moving in the negative direction meets the far side first, so the two are put in order.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // Stays 0 when the segment starts inside the box, as no side is entered after the start.
    return enter;
}

}  // namespace

bool Collider2D::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

bool Collider2D::participates() const {
    if (registryIndex_ < 0 || !isActiveAndEnabled() || destroyRequested() ||
        gameObject().destroyRequested()) {
        return false;
    }
    const Rigidbody2D* body = attachedRigidbody();
    // Only an enabled body that is not simulated takes the collider out; a missing or disabled
    // body does not.
    return !body || !body->isActiveAndEnabled() || body->simulated();
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    return PointInShape(WorldShape(), point);
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    return ShapesOverlap(WorldShape(), other.WorldShape());
}

bool Collider2D::ShapesOverlap(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        return CircleCircle(a, b);
    }
    if (a.kind == K::Circle) {
        return CircleBox(a, b);
    }
    if (b.kind == K::Circle) {
        // CircleBox expects the circle first, so the arguments trade places.
        return CircleBox(b, a);
    }
    return BoxBox(a, b);
}

std::optional<float> Collider2D::IntersectSegment(Vec2 a, Vec2 b) const {
    const Shape s = WorldShape();
    return s.kind == Shape::Kind::Circle ? SegmentCircle(s, a, b) : SegmentBox(s, a, b);
}

void Collider2D::OnEnable() {
    Physics2D::Of(runtime()).Register(*this);
}

void Collider2D::OnDisable() {
    // The world may be absent by now, and then there is nothing to leave.
    if (Physics2D* world = runtime().GetSystem<Physics2D>()) {
        world->Unregister(*this);
    }
}

}  // namespace engine
