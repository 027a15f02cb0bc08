#pragma once

#include <cmath>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// Where an object ends up in the world: position, rotation about z and
// scale, composed down its parent chain the way Transform composes points;
// turns about x and y show as a narrower (card flip) picture.
// Drawing asks for it once per renderer per frame, skipping the trigonometry
// of unrotated parents.
struct WorldPose {
    Vec3 position;
    float rotation = 0;  // degrees about z
    Vec2 scale{1, 1};

    static WorldPose Of(const Transform& t) {
        const Vec3 lp = t.localPosition();
        const Vec3 euler = t.localEulerAngles();
        Vec2 ls{t.localScale().x, t.localScale().y};
        // A turn about y narrows the width, about x the height; past a
        // quarter turn the back shows, mirrored.
        if (euler.y != 0) {
            ls.x *= std::cos(euler.y * kDeg2Rad);
        }
        if (euler.x != 0) {
            ls.y *= std::cos(euler.x * kDeg2Rad);
        }
        if (!t.parent()) {
            return {lp, euler.z, ls};
        }
        const WorldPose p = Of(*t.parent());
        return {p.Apply(lp), p.rotation + euler.z, {p.scale.x * ls.x, p.scale.y * ls.y}};
    }

    // A point of this pose's local space in the world.
    Vec3 Apply(Vec3 local) const {
        const float sx = local.x * scale.x;
        const float sy = local.y * scale.y;
        if (rotation == 0) {
            return {position.x + sx, position.y + sy, position.z + local.z};
        }
        const float rad = rotation * kDeg2Rad;
        const float c = std::cos(rad);
        const float s = std::sin(rad);
        return {position.x + sx * c - sy * s, position.y + sx * s + sy * c, position.z + local.z};
    }

    // A world point's offset from the pose's position with the pose's
    // rotation undone (scale left in): the hit tests compare it with their
    // scaled extents.
    Vec2 Unrotate(Vec3 world) const {
        const float dx = world.x - position.x;
        const float dy = world.y - position.y;
        if (rotation == 0) {
            return {dx, dy};
        }
        const float rad = -rotation * kDeg2Rad;
        const float c = std::cos(rad);
        const float s = std::sin(rad);
        return {dx * c - dy * s, dx * s + dy * c};
    }
};

}  // namespace engine
