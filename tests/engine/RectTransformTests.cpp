/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a size, a
 * local rectangle and a local position. A table drives one parameterised test under a fixed 400 x
 * 200 parent. Two further tests cover the link between anchored and local position, and the size a
 * root canvas takes from the screen and its scale.
 */
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "tests/engine/UiTestScene.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using uitest::UiScene;

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vec2 size;      // expected, under a 400 x 200 parent with its pivot in the middle
    Vec2 position;  // expected local position
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, AnchorsPivotAndSizeGiveTheRectangle) {
    const LayoutCase& c = GetParam();
    UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    engine::GameObject& parent = s.rt.CreateObject("parent", &canvas.transform());
    RectTransform::Of(parent).sizeDelta = {400, 200};
    engine::GameObject& child = s.rt.CreateObject("child", &parent.transform());
    RectTransform& r = RectTransform::Of(child);
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.sizeDelta = c.sizeDelta;
    // The position goes in last, when the anchors, pivot and size it is measured against are
    // already in place.
    r.SetAnchoredPosition(c.anchored);

    EXPECT_EQ(r.size(), c.size);
    // The rectangle is in the child's own space with the pivot at the origin, so its lower left
    // corner lies at minus pivot times size: a pivot of {0, 1} and a size of 100 x 50 give {0,
    // -50, 100, 50}.
    EXPECT_EQ(r.rect(), (Rect{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y, c.size.x, c.size.y}));
    EXPECT_EQ(child.transform().localPosition().xy(), c.position);
    EXPECT_EQ(r.anchoredPosition(), c.anchored);
}

// Size is the anchor span times the parent's size plus sizeDelta: StretchedAcross gives 400 - 20
// by 200 - 20. Position is the anchor point plus the anchored offset: TopLeftCorner starts at
// {-200, 100} and {5, -5} moves it to {-195, 95}.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"Centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 50},
                   {10, -20},
                   {100, 50},
                   {10, -20}},
        LayoutCase{
            "TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {100, 50}, {-195, 95}},
        LayoutCase{"StretchedAcross",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {-20, -20},
                   {0, 0},
                   {380, 180},
                   {0, 0}},
        LayoutCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {400, 60}, {0, 100}},
        LayoutCase{
            "BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {80, 40}, {-10, 10}, {80, 40}, {190, -90}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RectTransform, LocalPositionAndAnchoredPositionMoveTogether) {
    UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    engine::GameObject& o = s.rt.CreateObject("button", &canvas.transform());
    RectTransform& r = RectTransform::Of(o);
    // The canvas is 2208 high with its pivot in the middle, so its bottom edge is at local y
    // -1104.
    r.anchorMin = r.anchorMax = {0.5f, 0};  // hangs from the bottom of the screen
    r.SetAnchoredPosition({0, 150});
    EXPECT_EQ(o.transform().localPosition().y, -1104 + 150);
    o.transform().SetLocalPosition({0, -1104 + 100, 0});  // a local move tween
    EXPECT_EQ(r.anchoredPosition(), (Vec2{0, 100}));
    r.SetSize({300, 90});
    EXPECT_EQ(r.size(), (Vec2{300, 90}));
}

TEST(RectTransform, RootCanvasesFillTheScreenDividedByTheirScale) {
    UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    EXPECT_EQ(RectTransform::Of(canvas.gameObject()).size(), (Vec2{1242, 2208}));
    EXPECT_EQ(canvas.transform().position(), (engine::Vec3{621, 1104, 0}));
    canvas.scaleFactor = 2;
    // Setting the scale factor is followed by Fit, which yields 1242 / 2 by 2208 / 2 and puts the
    // 2 into the local scale, so the canvas still covers the screen.
    canvas.Fit();
    EXPECT_EQ(RectTransform::Of(canvas.gameObject()).size(), (Vec2{621, 1104}));
    EXPECT_EQ(canvas.transform().localScale().x, 2);
}

}  // namespace
