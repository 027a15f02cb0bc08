// Points mapped through turned parents follow every change of a turn: the
// transform and the box keep the last turn's cosine and sine, and a changed
// angle is worked out afresh.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/Runtime.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using engine::Vec3;

// The point (x, y) turned by `degrees` about the origin, then moved by `by`.
Vec2 Turned(Vec2 p, float degrees, Vec2 by) {
    const float rad = degrees * engine::kDeg2Rad;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    return {by.x + p.x * c - p.y * s, by.y + p.x * s + p.y * c};
}

TEST(Transform, MappedPointsFollowEveryTurnOfTheChain) {
    Runtime rt({});
    GameObject& parent = rt.CreateObject("parent");
    GameObject& child = rt.CreateObject("child", &parent.transform());
    parent.transform().SetPosition({1, 2, 0});
    child.transform().SetLocalPosition({3, 0, 0});
    for (const float degrees : {0.0f, 90.0f, 90.0f, 30.0f, -0.0f, 0.0f, 180.0f, 30.0f}) {
        parent.transform().SetLocalEulerAngles({0, 0, degrees});
        const Vec3 got = child.transform().TransformPoint({0, 1, 0});
        // The child's point in the parent, then the parent's turn.
        const Vec2 want = Turned({3, 1}, degrees, {1, 2});
        EXPECT_FLOAT_EQ(got.x, want.x) << degrees;
        EXPECT_FLOAT_EQ(got.y, want.y) << degrees;
    }
}

TEST(Transform, ABoxFollowsItsObjectsTurns) {
    Runtime rt({});
    GameObject& o = rt.CreateObject("box");
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = {2, 1};
    for (const float degrees : {0.0f, 45.0f, 45.0f, 0.0f, 90.0f}) {
        o.transform().SetEulerAngles({0, 0, degrees});
        const auto shape = box.WorldShape();
        EXPECT_FLOAT_EQ(shape.cosAngle, std::cos(degrees * engine::kDeg2Rad)) << degrees;
        EXPECT_FLOAT_EQ(shape.sinAngle, std::sin(degrees * engine::kDeg2Rad)) << degrees;
        // A point just inside the long side's end is inside only while
        // the box lies along x.
        EXPECT_EQ(box.OverlapPoint({0.9f, 0}), degrees == 0.0f) << degrees;
    }
}

}  // namespace
