/*
 * Checks how a fixed 1242 by 2208 screen is scaled and centred in windows of other shapes, and how
 * points and rectangles map between the two. The smaller of the width and height ratios sets the
 * scale, and what is left over becomes equal bars on both sides. Screen y grows upward and window
 * y downward, so the mappings flip it.
 */
#include <gtest/gtest.h>

#include "engine/Letterbox.h"

namespace {

using engine::Letterbox;
using engine::Rect;
using engine::Vec2;

struct FitCase {
    const char* name;
    int windowW, windowH;
    float scale;
    Rect area;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, FitsTheScreenWholeAndCentred) {
    const FitCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(1242, 2208, c.windowW, c.windowH);
    EXPECT_NEAR(box.scale(), c.scale, 1e-5);
    EXPECT_NEAR(box.area().x, c.area.x, 1e-3);
    EXPECT_NEAR(box.area().y, c.area.y, 1e-3);
    EXPECT_NEAR(box.area().width, c.area.width, 1e-3);
    EXPECT_NEAR(box.area().height, c.area.height, 1e-3);
    // The screen's corners land on the area's corners, y flipped.
    const Vec2 bottomLeft = box.ScreenToWindow(Vec2{0, 0});
    EXPECT_NEAR(bottomLeft.x, c.area.x, 1e-3);
    EXPECT_NEAR(bottomLeft.y, c.area.y + c.area.height, 1e-3);
    const Vec2 back = box.WindowToScreen(Vec2{c.area.x + c.area.width, c.area.y});
    EXPECT_NEAR(back.x, 1242, 1e-2);
    EXPECT_NEAR(back.y, 2208, 1e-2);
}

// In Wider the ratios are 1000 / 1242 = 0.805 and 960 / 2208 = 0.435; the smaller one wins, the
// screen becomes 540 wide and a bar of 230 stays on each side.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterboxFit,
    ::testing::Values(FitCase{"SameShape", 540, 960, 540.0f / 1242, {0, 0, 540, 960}},
                      FitCase{
                          "Wider", 1000, 960, 960.0f / 2208, {(1000 - 540) / 2.0f, 0, 540, 960}},
                      FitCase{"Taller", 540, 1200, 540.0f / 1242, {0, 120, 540, 960}},
                      FitCase{"Landscape",
                              1920,
                              1080,
                              1080.0f / 2208,
                              {(1920 - 1242 * 1080.0f / 2208) / 2, 0, 1242 * 1080.0f / 2208, 1080}},
                      FitCase{"Native", 1242, 2208, 1, {0, 0, 1242, 2208}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Letterbox, PointsInTheBarsFallOutsideTheScreen) {
    const Letterbox box = Letterbox::Fit(1242, 2208, 1000, 960);
    // The left bar is 230 wide, so window x 10 maps to (10 - 230) / 0.435, about -506.
    const Vec2 left = box.WindowToScreen({10, 480});
    EXPECT_LT(left.x, 0);
    const Vec2 middle = box.WindowToScreen({500, 480});
    EXPECT_NEAR(middle.x, 621, 1e-2);
    EXPECT_NEAR(middle.y, 1104, 1e-2);
}

TEST(Letterbox, ScreenRectanglesMapToWindowRectangles) {
    const Letterbox box = Letterbox::Fit(1242, 2208, 621, 1104);
    // At scale 0.5 the rectangle's top edge, 2008 + 200 = 2208, becomes window y 0 and its height
    // 100.
    const Rect r = box.ScreenToWindow(Rect{0, 2008, 1242, 200});  // the top 200 pixels
    EXPECT_NEAR(r.x, 0, 1e-4);
    EXPECT_NEAR(r.y, 0, 1e-4);
    EXPECT_NEAR(r.width, 621, 1e-4);
    EXPECT_NEAR(r.height, 100, 1e-4);
}

TEST(Letterbox, AnEmptyWindowMapsNothing) {
    const Letterbox box = Letterbox::Fit(1242, 2208, 0, 0);
    EXPECT_EQ(box.scale(), 0);
    // A scale of zero cannot be divided by, so the way back answers the origin.
    EXPECT_EQ(box.WindowToScreen({5, 5}), (Vec2{0, 0}));
}

}  // namespace
