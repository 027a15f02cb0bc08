/*
 * Plays the tweens on a runtime stepped in fixed frames and checks the values reached, the end
 * callbacks and the running flags. Make builds an object with its tween already configured; the
 * test then sets the end values, starts the tween, and RunFrames moves it forward. Nothing
 * advances between those calls, so two starts in a row fall within the same run.
 */
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/Tween/ColorTween.h"
#include "game/services/Quellan/Tween/MoveXTween.h"
#include "game/services/Quellan/Tween/MoveYTween.h"
#include "game/services/Quellan/Tween/ProgressTween.h"
#include "game/services/Quellan/Tween/RotateTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"

namespace {

using namespace dw::Quellan::Tween;

// 0.1 has no exact binary form, so tests waiting for a timed end run a few frames more than the
// duration needs, and values read midway are compared with a tolerance.
constexpr double kFrame = 0.1;  // frames of 0.1 s keep the counts readable

class QuellanTweenTest : public ::testing::Test {
protected:
    // The object stays switched off until the duration, delay and image are set, so the tween
    // never becomes active half configured. The returned reference belongs to the runtime.
    template <class T>
    T& Make(float duration, float startDelay = 0) {
        auto& o = runtime.CreateObject("Tweened");
        o.SetActive(false);
        o.AddComponent<engine::Image>();
        auto& t = o.AddComponent<T>();
        // Decided at compile time, so a type without these fields still builds; for such a type
        // both arguments are ignored.
        if constexpr (std::is_base_of_v<QuellanTween, T>) {
            t.duration = duration;
            t.startDelay = startDelay;
        }
        if constexpr (std::is_same_v<T, ProgressTween>) {
            t.image = o.template GetComponent<engine::Image>()->RefTo(
                o.template GetComponent<engine::Image>());
        }
        o.SetActive(true);
        return t;
    }
    engine::Runtime runtime{{}};
};

TEST_F(QuellanTweenTest, MoveXRunsToItsTargetAndPlayTwiceIsOneRun) {
    auto& t = Make<MoveXTween>(1.0f);
    t.transform().SetLocalPosition({100, 5});
    t.targetLocalX = 0;
    int ends = 0;
    t.onEnd.emplace_back([&] { ++ends; });
    t.play();
    t.play();
    runtime.RunFrames(5, kFrame);  // 0.5 s
    // Half of the one second has passed: 100 + (0 - 100) * 0.5 = 50. The second play has neither
    // restarted nor doubled the run.
    EXPECT_NEAR(t.transform().localPosition().x, 50, 1e-3);
    runtime.RunFrames(10, kFrame);
    // Compared exactly: the run must finish on the target itself, not on a value close to it. Y
    // keeps the 5 it had.
    EXPECT_EQ(t.transform().localPosition().x, 0);
    EXPECT_EQ(t.transform().localPosition().y, 5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(t.isCoroutineStart);
    // Reversing only jumps back.
    t.playReverse();
    EXPECT_EQ(t.transform().localPosition().x, 100);
    EXPECT_FALSE(t.isCoroutineStart);
}

TEST_F(QuellanTweenTest, ADelayOnlyHoldsATweenOnRealTime) {
    auto& real = Make<ProgressTween>(0.5f, 2.0f);
    auto& scaled = Make<ProgressTween>(0.5f, 2.0f);
    scaled.ignoreTimeScale = false;
    int events = 0;
    scaled.endTweenEvent = [&] { ++events; };
    real.play();
    scaled.play();
    // 0.8 s covers the 0.5 s run of the scaled tween, which skips its delay, but not the 2 s wait
    // of the other. The 20 frames after it bring the total to 2.8 s, past the 2.5 s that delay and
    // run need together.
    runtime.RunFrames(8, kFrame);
    EXPECT_EQ(scaled.image->fillAmount, 1.0f);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(real.image->fillAmount, 0.0f);  // still waiting its 2 s
    runtime.RunFrames(20, kFrame);
    EXPECT_EQ(real.image->fillAmount, 1.0f);
    EXPECT_EQ(events, 1);
}

TEST_F(QuellanTweenTest, ScalePlayTweenDuringARunFinishesInHalfTheTime) {
    auto& t = Make<ScaleTween>(1.0f);
    t.fromScale = {0, 0, 1};
    t.toScale = {2, 2, 1};
    t.playTween();
    // Unlike play in the move tween, a second call here has an effect: after 0.6 s a single
    // one-second run would still be short of its target.
    t.playTween();
    runtime.RunFrames(6, kFrame);
    EXPECT_EQ(t.transform().localScale().x, 2);
    EXPECT_FALSE(t.isCoroutineStart);
}

TEST_F(QuellanTweenTest, ReverseRunsSwapAndSwapBack) {
    auto& t = Make<MoveYTween>(0.5f);
    t.targetLocalY = 10;
    t.play();
    runtime.RunFrames(8, kFrame);
    EXPECT_EQ(t.transform().localPosition().y, 10);
    // Reversing exchanges start and target, so y runs from 10 back to 0. The end of the run must
    // exchange them again, or the next play would head for 0; the last two checks cover that.
    t.playReverse();
    t.playReverse();  // ignored while reversed
    runtime.RunFrames(8, kFrame);
    EXPECT_EQ(t.transform().localPosition().y, 0);
    EXPECT_FALSE(t.isSwaped);
    EXPECT_EQ(t.targetLocalY, 10);
}

TEST_F(QuellanTweenTest, ColorHideOnCompletionResetsAndHides) {
    auto& o = runtime.CreateObject("Fade");
    // Built by hand because the cascade needs a child image, but in Make's order: switched off,
    // configured, then switched on.
    o.SetActive(false);
    auto& image = o.AddComponent<engine::Image>();
    auto& child = runtime.CreateObject("Child", &o.transform()).AddComponent<engine::Image>();
    auto& t = o.AddComponent<ColorTween>();
    t.duration = 0.3f;
    t.fromColor = {1, 1, 1, 1};
    t.toColor = {1, 0, 0, 0};
    t.cascadeColor = true;
    t.hideOnCompletion = true;
    o.SetActive(true);
    t.play();
    runtime.RunFrames(2, kFrame);
    // After 0.2 s of 0.3 s, alpha has gone two thirds of the way from 1 to 0, leaving about 0.333
    // on the child as well.
    EXPECT_NEAR(child.color().a, 1 - 0.2f / 0.3f, 1e-4);
    runtime.RunFrames(4, kFrame);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(image.color(), t.fromColor);  // reset to the start
    EXPECT_EQ(child.color(), t.toColor);    // cascading reached the end value
}

TEST_F(QuellanTweenTest, ZeroDurationEndsInItsFirstFrameAndRotationSpinsPerFrame) {
    auto& t = Make<ScaleTween>(0.0f);
    t.toScale = {3, 3, 1};
    t.play();
    // With no duration there is nothing to interpolate over, so one frame must be enough to land
    // on the target.
    runtime.RunFrames(1, kFrame);
    EXPECT_EQ(t.transform().localScale().x, 3);

    auto& spin = Make<RotateTween>(0);
    spin.rotationSpeed = 5;
    spin.enableRotation(true);
    runtime.RunFrames(3, kFrame);
    // The speed counts degrees per frame, not per second: 5 at once and 3 * 5 after it make 20,
    // whatever the frame length.
    EXPECT_FLOAT_EQ(spin.transform().localEulerAngles().z, 20);  // now and three frames
    // Stopping keeps the angle reached and turns the image clear.
    spin.enableRotation(false);
    runtime.RunFrames(3, kFrame);
    EXPECT_FLOAT_EQ(spin.transform().localEulerAngles().z, 20);
    EXPECT_EQ(spin.image->color(), engine::Color::clear());
}

}  // namespace
