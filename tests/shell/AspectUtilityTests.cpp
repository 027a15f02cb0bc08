/*
 * Checks that AspectUtility fits a camera's viewport to nine by sixteen and keeps one static
 * background camera while bars are needed. The screen size is set before a camera is built, the
 * component gets its camera while the build is open, and a frame runs before the results are read.
 * The first suite covers single screens; the second test covers cameras that share the background.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"
#include "game/shell/AspectUtility.h"

namespace {

using dw::AspectUtility;

// The viewport is in fractions of the screen, from 0 to 1. The bars flag says whether a background
// camera should exist.
struct AspectCase {
    int width, height;
    engine::Rect viewport;
    bool bars;
};

class Aspect : public testing::TestWithParam<AspectCase> {};

TEST_P(Aspect, FitsTheCameraToNineBySixteen) {
    engine::Runtime rt({});
    engine::Graphics::Of(rt).SetScreenSize(GetParam().width, GetParam().height);
    rt.BeginBuild();
    auto& cam = rt.CreateObject("Main Camera").AddComponent<engine::Camera>();
    auto& fit = cam.gameObject().AddComponent<AspectUtility>();
    // Set before EndBuild, so the component has its camera by the time the first frame runs.
    fit.cam = cam.RefTo(&cam);
    rt.EndBuild();
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(AspectUtility::wantedAspectRatio, 9.0f / 16.0f);
    EXPECT_NEAR(cam.rect.x, GetParam().viewport.x, 1e-5);
    EXPECT_NEAR(cam.rect.y, GetParam().viewport.y, 1e-5);
    EXPECT_NEAR(cam.rect.width, GetParam().viewport.width, 1e-5);
    EXPECT_NEAR(cam.rect.height, GetParam().viewport.height, 1e-5);
    engine::Camera* background = AspectUtility::backgroundCam.Get();
    EXPECT_EQ(background != nullptr, GetParam().bars);
    if (background) {
        // An empty mask draws no objects and the very low depth puts this camera beneath the
        // others, so it adds nothing but black to the bars.
        EXPECT_EQ(background->cullingMask, 0u);
        EXPECT_LT(background->depth, -2.0e9f);
        EXPECT_EQ(background->backgroundColor, engine::Color::black());
    }
}

// A 1000 x 1000 screen has ratio 1, so the width becomes 0.5625 and the rest, 0.4375, is split
// into 0.21875 a side. 900 x 2000 has ratio 0.45, so the height becomes 0.45 / 0.5625 = 0.8 with
// 0.1 above and below.
INSTANTIATE_TEST_SUITE_P(Screens, Aspect,
                         testing::Values(AspectCase{1242, 2208, {0, 0, 1, 1}, false},
                                         // 0.5625 against 0.5629: equal to two decimals.
                                         AspectCase{1243, 2208, {0, 0, 1, 1}, false},
                                         // Wider: bars left and right, each half the inset.
                                         AspectCase{1000, 1000, {0.21875f, 0, 0.5625f, 1}, true},
                                         // Taller: bars above and below.
                                         AspectCase{900, 2000, {0, 0.1f, 1, 0.8f}, true}));

TEST(AspectUtility, AMatchingScreenRemovesTheSharedBackgroundCamera) {
    engine::Runtime rt({});
    auto& graphics = engine::Graphics::Of(rt);
    // Each call builds one more camera, fitted to the screen size set at that moment.
    auto fitCamera = [&rt] {
        rt.BeginBuild();
        auto& cam = rt.CreateObject("Cam").AddComponent<engine::Camera>();
        cam.gameObject().AddComponent<AspectUtility>().cam = cam.RefTo(&cam);
        rt.EndBuild();
        return &cam;
    };
    graphics.SetScreenSize(1000, 1000);
    fitCamera();
    fitCamera();  // shares the one background camera
    rt.RunFrames(1);
    ASSERT_NE(AspectUtility::backgroundCam.Get(), nullptr);
    // Two fitted cameras and the single background one.
    EXPECT_EQ(rt.FindObjectsOfType<engine::Camera>().size(), 3u);
    graphics.SetScreenSize(1242, 2208);
    fitCamera();
    // The frame lets the removal take effect before the static reference is read.
    rt.RunFrames(1);
    EXPECT_EQ(AspectUtility::backgroundCam.Get(), nullptr);
}

}  // namespace
