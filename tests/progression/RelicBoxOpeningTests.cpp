#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/EventTrigger.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "game/progression/RelicBoxGotChaEffect.h"
#include "game/progression/RelicGotchaFadeEffect.h"
#include "game/progression/RelicGotchaResultImage.h"
#include "tests/progression/RelicShopRig.h"

namespace {

using dw::RelicBoxGotChaEffect;
using dw::RelicGotchaFadeEffect;
using dw::RelicGotchaResultImage;

constexpr double kFrame = 1.0 / 60;

// The lobby's box opening, driven frame by frame from the draw that starts
// it; times are seconds of game time since that draw.
class RelicBoxOpening : public dw::testing::RelicShopRig {
protected:
    void Open() {
        engine::PlayerPrefs::SetInt("RelicBoxCount", 2);
        Launch();
        manager().OpenRelicShopPanel();
        Draw();
        box = ui().gotchaEffect->GetComponent<RelicBoxGotChaEffect>();
        ASSERT_NE(box, nullptr);
        flash = box->relicGotchaFadeEffect->GetComponent<RelicGotchaFadeEffect>();
        ASSERT_NE(flash, nullptr);
        result = flash->relicGotchaResultImage->GetComponent<RelicGotchaResultImage>();
        ASSERT_NE(result, nullptr);
    }
    void Draw() {
        heard->Clear();
        DrawAt(80);
        start = runtime.clock().time();
    }
    double Elapsed() const { return runtime.clock().time() - start; }
    // Runs frames until `t` seconds have passed since the draw.
    void RunTo(double t) {
        while (Elapsed() < t - 1e-9) {
            runtime.Tick(kFrame);
        }
    }
    bool BoxShown() const { return ui().gotchaEffect->activeSelf(); }
    bool FlashShown() const { return flash->gameObject().activeSelf(); }
    bool ResultShown() const { return result->gameObject().activeSelf(); }
    engine::Vec2 BoxAt() const { return box->boxRt->anchoredPosition(); }
    // The first shot of that clip, in seconds since the draw.
    std::optional<double> HeardAt(std::string_view clip) const {
        for (const auto& shot : heard->shots()) {
            if (shot.clip == clip) {
                return shot.gameTime - start;
            }
        }
        return std::nullopt;
    }
    void TapScreenMiddle() {
        auto& events = engine::EventSystem::Of(runtime);
        events.PointerDown({621, 1104});
        runtime.Tick(kFrame);
        events.PointerUp({621, 1104});
        runtime.Tick(kFrame);
    }
    // Checks the box's fixed start: low, clear, the lid shut and upright.
    void ExpectBoxAtItsStart() const {
        EXPECT_FLOAT_EQ(BoxAt().x, 0);
        EXPECT_FLOAT_EQ(BoxAt().y, -400);
        EXPECT_FLOAT_EQ(box->boxTopRt->anchoredPosition().y, 0);
        EXPECT_FLOAT_EQ(box->boxTopRt->transform().localEulerAngles().z, 0);
        EXPECT_FLOAT_EQ(box->boxTopImg->color().a, 0);
        EXPECT_FLOAT_EQ(box->boxBottomImg->color().a, 0);
    }

    double start = 0;
    RelicBoxGotChaEffect* box = nullptr;
    RelicGotchaFadeEffect* flash = nullptr;
    RelicGotchaResultImage* result = nullptr;
};

TEST_F(RelicBoxOpening, TheBoxRisesShakesOpensFlashesAndShowsTheResult) {
    Open();
    ASSERT_TRUE(BoxShown());
    ExpectBoxAtItsStart();
    EXPECT_FALSE(FlashShown());
    EXPECT_FALSE(ResultShown());

    // Rising and fading in for 0.8 s.
    RunTo(0.4);
    EXPECT_GT(BoxAt().y, -400);
    EXPECT_LT(BoxAt().y, 100);
    EXPECT_GT(box->boxTopImg->color().a, 0);
    EXPECT_LT(box->boxBottomImg->color().a, 1);
    EXPECT_FALSE(HeardAt("GotchaBoxShake"));
    RunTo(0.85);
    EXPECT_FLOAT_EQ(BoxAt().y, 100);
    EXPECT_FLOAT_EQ(box->boxTopImg->color().a, 1);
    EXPECT_FLOAT_EQ(box->boxBottomImg->color().a, 1);
    ASSERT_TRUE(HeardAt("GotchaBoxShake"));
    EXPECT_NEAR(*HeardAt("GotchaBoxShake"), 0.8, 2 * kFrame);

    // Seven rocks of the lid (4 degrees each way) and jitters of the body
    // (4 units each way) until 2.2 s; the lid stays shut meanwhile.
    float widestTilt = 0;
    float widestJitter = 0;
    while (Elapsed() < 2.15) {
        runtime.Tick(kFrame);
        float tilt = box->boxTopRt->transform().localEulerAngles().z;
        tilt = tilt > 180 ? tilt - 360 : tilt;
        widestTilt = std::max(widestTilt, std::fabs(tilt));
        widestJitter = std::max(widestJitter, std::fabs(box->boxBottomRt->anchoredPosition().x));
        EXPECT_FLOAT_EQ(box->boxTopRt->anchoredPosition().y, 0);
        EXPECT_FALSE(FlashShown());
    }
    EXPECT_NEAR(widestTilt, 4, 0.01);
    EXPECT_NEAR(widestJitter, 4, 0.01);

    // The lid flies up to 250 in 0.1 s, then the flash comes.
    RunTo(2.4);
    EXPECT_FLOAT_EQ(box->boxTopRt->anchoredPosition().y, 250);
    ASSERT_TRUE(FlashShown());
    EXPECT_FLOAT_EQ(flash->rt->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(flash->rt->anchoredPosition().y, 180);
    EXPECT_FLOAT_EQ(flash->rt->transform().localScale().x, 1.5f);
    EXPECT_LT(flash->img->color().a, 1);

    // Half-way through the flash the result replaces the box panel.
    RunTo(2.75);
    EXPECT_FALSE(ResultShown());
    EXPECT_TRUE(BoxShown());
    RunTo(2.9);
    ASSERT_TRUE(ResultShown());
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(FlashShown());
    EXPECT_FLOAT_EQ(flash->img->color().a, 1);
    EXPECT_FLOAT_EQ(flash->rt->transform().localScale().y, 1.5f);
    EXPECT_EQ(TextOf(ui().gotchaResultRelicText), RelicAt(4).name);

    // The flash holds until 3.3 s, fades out by 3.6 s and switches off.
    RunTo(3.25);
    EXPECT_FLOAT_EQ(flash->img->color().a, 1);
    RunTo(3.5);
    EXPECT_TRUE(FlashShown());
    EXPECT_LT(flash->img->color().a, 1);
    RunTo(3.7);
    EXPECT_FALSE(FlashShown());
    EXPECT_FLOAT_EQ(flash->img->color().a, 0);

    // The result sound came half a second after the result.
    ASSERT_TRUE(HeardAt("GotchaResult"));
    EXPECT_NEAR(*HeardAt("GotchaResult"), 3.3, 3 * kFrame);
    EXPECT_EQ(heard->Count("GotchaResult"), 1);
}

TEST_F(RelicBoxOpening, TheResultBobsAndOnlyATapAfterItsFirstSecondPutsItAway) {
    Open();
    RunTo(2.9);
    ASSERT_TRUE(ResultShown());
    engine::Transform& picture = *result->relicImageTr;
    const float rest = picture.position().y;
    float highest = rest;
    float lowest = rest;
    while (Elapsed() < 3.6) {
        runtime.Tick(kFrame);
        highest = std::max(highest, picture.position().y);
        lowest = std::min(lowest, picture.position().y);
    }
    // It bobs up to where the lobby camera shows world height 0.25.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(highest, camera->WorldToScreenPoint({0, 0.25f, 0}).y, 0.5);
    EXPECT_GT(highest, rest + 1) << "the picture moves while shown";
    EXPECT_NEAR(lowest, rest, 1e-3) << "and comes back to where it rests";

    TapScreenMiddle();  // about 0.7 s after the result showed
    EXPECT_TRUE(ResultShown()) << "a tap in the first second does nothing";
    RunTo(4.0);
    TapScreenMiddle();
    EXPECT_FALSE(ResultShown());
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(FlashShown());
}

TEST_F(RelicBoxOpening, ASecondOpeningPlaysTheWholeChainAgainFromTheStart) {
    Open();
    RunTo(4.0);
    TapScreenMiddle();
    ASSERT_FALSE(ResultShown());
    EXPECT_FLOAT_EQ(BoxAt().y, 100) << "the box rests where the last opening left it";

    Draw();
    ASSERT_TRUE(BoxShown());
    ExpectBoxAtItsStart();
    RunTo(2.9);
    EXPECT_TRUE(ResultShown());
    EXPECT_FALSE(BoxShown());
    ASSERT_TRUE(HeardAt("GotchaBoxShake"));
    EXPECT_NEAR(*HeardAt("GotchaBoxShake"), 0.8, 2 * kFrame);
    RunTo(4.0);
    TapScreenMiddle();
    EXPECT_FALSE(ResultShown());
}

}  // namespace
