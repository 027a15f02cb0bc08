/*
 * Letterboxes a camera by shrinking its viewport to the wanted ratio and centring it. Awake runs
 * this once, and nothing here reacts to a later change of screen size. The bars are painted by one
 * static background camera, which is created when first needed and destroyed again when a screen
 * already fits.
 */
#include "game/shell/AspectUtility.h"

#include <cstdint>
#include <limits>

#include "engine/Graphics.h"
#include "engine/Runtime.h"

namespace dw {

namespace {

// Ratios are compared to two decimals, cut rather than rounded.
float TwoDecimals(float ratio) {
    // For example, 0.5625 becomes 0.56, so a screen of ratio 0.567 counts as equal to 9:16 and
    // gets no bars.
    return static_cast<float>(static_cast<int>(ratio * 100)) / 100;
}

}  // namespace

void AspectUtility::Awake() {
    SetCamera();
}

void AspectUtility::SetCamera() {
    wantedAspectRatio = static_cast<float>(x) / static_cast<float>(y);
    const auto& graphics = engine::Graphics::Of(runtime());
    const float current =
        static_cast<float>(graphics.screenWidth()) / static_cast<float>(graphics.screenHeight());
    engine::Camera* camera = cam.Get();
    if (!camera) {
        return;
    }
    if (TwoDecimals(current) == TwoDecimals(wantedAspectRatio)) {
        camera->rect = {0, 0, 1, 1};
        if (engine::Camera* background = backgroundCam.Get()) {
            runtime().Destroy(background->gameObject());
        }
        return;
    }
    if (current > wantedAspectRatio) {
        // Screen wider than wanted: at 0.75 against 0.5625 the inset is 0.25, so the picture
        // starts at x 0.125 and is 0.75 wide.
        const float inset = 1 - wantedAspectRatio / current;
        camera->rect = {inset / 2, 0, 1 - inset, 1};
    } else {
        const float inset = 1 - current / wantedAspectRatio;
        camera->rect = {0, inset / 2, 1, 1 - inset};
    }
    if (!backgroundCam) {
        auto& background = runtime().CreateObject("BackgroundCam").AddComponent<engine::Camera>();
        // The lowest depth makes this camera draw before the others, and its empty culling mask
        // leaves only the black clear, which stays visible in the bars.
        background.depth = static_cast<float>(std::numeric_limits<std::int32_t>::min());
        background.clearFlags = engine::CameraClearFlags::SolidColor;
        background.backgroundColor = engine::Color::black();
        background.orthographic = true;
        background.orthographicSize = 11;
        background.cullingMask = 0;
        backgroundCam = background.RefTo(&background);
    }
}

}  // namespace dw
