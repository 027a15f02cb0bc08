/*
 * Checks how a camera turns screen pixels into world points and back, how its viewport share
 * becomes pixels, and which camera counts as the main one. The scenes come from UiScene, whose
 * screen starts at 1242 by 2208 pixels, so its centre is (621, 1104). The expected numbers follow
 * from that size and from the camera's size being half the visible height in world units.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "tests/engine/UiTestScene.h"

namespace {

using engine::Rect;
using engine::Vec3;
using uitest::UiScene;

struct ConversionCase {
    const char* name;
    Vec3 cameraAt;
    float size;
    Rect viewport;
    // The z here is the distance in front of the camera, not a world depth: with the camera at z =
    // -10, a screen z of 10 gives world z 0.
    Vec3 screen;
    Vec3 world;
};

void ExpectNear(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.width, b.width, 1e-3);
    EXPECT_NEAR(a.height, b.height, 1e-3);
}

class CameraConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CameraConversion, ScreenAndWorldMapBothWays) {
    const ConversionCase& c = GetParam();
    UiScene s;
    auto& cam = s.AddCamera("Main", c.cameraAt, c.size);
    cam.rect = c.viewport;
    const Vec3 world = cam.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-3);
    EXPECT_NEAR(world.y, c.world.y, 1e-3);
    EXPECT_NEAR(world.z, c.world.z, 1e-3);
    // Going back from the computed point rather than the table's value checks that the two
    // conversions undo each other.
    const Vec3 back = cam.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    EXPECT_NEAR(back.z, c.screen.z, 1e-3);
}

// 2208 pixels over 2 * 11 units: 100.36 pixels per unit at full screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraConversion,
    ::testing::Values(
        ConversionCase{"Centre", {0, 0, -10}, 11, {0, 0, 1, 1}, {621, 1104, 10}, {0, 0, 0}},
        ConversionCase{
            "Corner", {0, 0, -10}, 11, {0, 0, 1, 1}, {0, 0, 0}, {-621 / (2208.0f / 22), -11, -10}},
        ConversionCase{"Follows", {5, -30, -10}, 11, {0, 0, 1, 1}, {621, 2208, 10}, {5, -19, 0}},
        ConversionCase{"Zoomed", {0, 0, -10}, 5.5f, {0, 0, 1, 1}, {621, 2208, 0}, {0, 5.5f, -10}},
        // Letter bars: the picture fills the middle 80% of the height.
        ConversionCase{"LetterBoxed",
                       {0, 0, -10},
                       11,
                       {0, 0.1f, 1, 0.8f},
                       {621, 1104 + 883.2f, 0},
                       {0, 11, -10}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Camera, ViewportIsAShareOfTheScreenInPixels) {
    UiScene s;
    auto& cam = s.AddCamera();
    cam.rect = {0.05f, 0, 0.9f, 1};
    ExpectNear(cam.pixelRect(), Rect{62.1f, 0, 1117.8f, 2208});
    EXPECT_NEAR(cam.aspect(), 1117.8f / 2208, 1e-6);
    // The pixel rectangle follows the current screen size without touching the camera: 0.05 * 1080
    // = 54 and 0.9 * 1080 = 972.
    s.graphics.SetScreenSize(1080, 2340);
    ExpectNear(cam.pixelRect(), Rect{54, 0, 972, 2340});
    const Vec3 v = cam.WorldToViewportPoint(cam.ViewportToWorldPoint({0.25f, 0.75f, 3}));
    EXPECT_NEAR(v.x, 0.25f, 1e-5);
    EXPECT_NEAR(v.y, 0.75f, 1e-5);
}

TEST(Camera, MainIsTheTaggedEnabledCamera) {
    UiScene s;
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::GameObject& bg = s.rt.CreateObject("BackgroundCam");
    auto& background = bg.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), &background);  // none tagged: the first
    auto& main = s.AddCamera();
    EXPECT_EQ(engine::Camera::main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), &background);
    main.SetEnabled(true);
    s.rt.Destroy(main.gameObject());
    // Destruction takes effect at the end of the frame, so a tick must pass before the fallback is
    // checked.
    s.rt.Tick(1.0 / 60);
    EXPECT_EQ(engine::Camera::main(), &background);
}

}  // namespace
