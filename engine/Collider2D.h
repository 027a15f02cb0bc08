#pragma once

#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider takes part in the physics world
// while it is enabled, its object is active in the hierarchy and the body
// on its object (if any) is simulated. Pairs where at least one collider is
// a trigger raise OnTriggerEnter2D on both objects in the physics step, once
// per start of overlap; there is no collision response.
class Collider2D : public Component {
public:
    // World-space geometry, worked out from the transform when asked, so a
    // collider moved by a tween between steps is seen where it now is.
    struct Shape {
        enum class Kind { Circle, Box };
        Kind kind = Kind::Circle;
        Vec2 center;
        float radius = 0;  // circles
        Vec2 halfExtents;  // boxes, along the box's own axes
        float cosAngle = 1, sinAngle = 0;
    };

    bool isTrigger = false;
    // Centre of the shape in the object's local space.
    Vec2 offset;

    virtual Shape WorldShape() const = 0;

    // The tag of this collider's object.
    bool CompareTag(std::string_view tag) const;
    // The body on this collider's object, enabled or not.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the physics world currently counts this collider.
    bool participates() const;

    bool OverlapPoint(Vec2 point) const;
    bool Overlaps(const Collider2D& other) const;
    static bool ShapesOverlap(const Shape& a, const Shape& b);
    // Fraction along a→b where the segment first touches the shape, 0 when a
    // lies inside; nullopt for a miss.
    std::optional<float> IntersectSegment(Vec2 a, Vec2 b) const;

    // Registration with the physics world follows enabling; subclasses are
    // shapes only, so these are closed.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2D;
    int registryIndex_ = -1;
    // How many of the world's touching pairs hold this collider, so leaving
    // the world skips the search of the pairs when it touches nothing.
    int touchingPairs_ = 0;
};

}  // namespace engine
