/*
 * Runs tweens on a real engine runtime, frame by frame, and compares what they wrote to
 * transforms, colours and text at chosen moments. The usual path is to take the TweenManager of a
 * Runtime, make tweens on a target, advance time, then read the target and the counters its
 * callbacks raised. Plain tests share the TweenTest fixture, while parameterised ones that need a
 * runtime build their own and take timings and expected values from a case struct. Many sample
 * moments sit exactly on a frame boundary or one frame before it, so they depend on a step of a
 * sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"

namespace {

using engine::Color;
using engine::Component;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::RotateMode;
using engine::Runtime;
using engine::Transform;
using engine::Tween;
using engine::TweenManager;
using engine::TweenTarget;
using engine::Vec3;

constexpr double kFrame = 1.0 / 60.0;

// Stands in for a sprite renderer, an image or a label: a colour and a text.
class Swatch : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) {
        color_ = c;
        ++writes;
    }
    void SetText(const std::string& s) {
        text = s;
        shown.push_back(s);
    }
    Color color_ = Color::white();
    // Counts SetColor calls, so a test can prove that a tween really wrote to the component and
    // did not merely leave a matching colour. The initial white is not counted.
    int writes = 0;
    std::string text;
    // Keeps the texts in the order they were set, repeats included, so a needless second write of
    // the same text is visible to a test.
    std::vector<std::string> shown;
};

// Compares per axis, so a failure names the component that is off. Angles are compared as plain
// numbers: 360 and 0 count as different, which the rotation cases rely on.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// GoogleTest builds a new fixture for each test, so no tween or object carries over. The members
// must stay in this order: tw and obj are taken from rt, and tr from obj, and C++ initialises
// members in the order they are declared.
class TweenTest : public ::testing::Test {
protected:
    Runtime rt{{}};
    TweenManager& tw = TweenManager::Of(rt);
    GameObject& obj = rt.CreateObject("obj");
    Transform& tr = obj.transform();
};

// --- eases -------------------------------------------------------------------

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheCurve) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(engine::ApplyEase(c.ease, c.t), c.expected, 1e-4f);
}

// The in-out cases sample both halves, since each half has its own formula. InOutQuad gives 2 *
// 0.25² = 0.125 at 0.25 and 1 - 2 * 0.25² = 0.875 at 0.75. The two off-centre InOutBack values add
// up to 1 for the same reason: the curve is symmetric about its middle.
INSTANTIATE_TEST_SUITE_P(Tween, EaseValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                                           EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                                           EaseCase{Ease::InOutBack, 0.5f, 0.5f},
                                           // in-out back overshoots at both ends
                                           EaseCase{Ease::InOutBack, 0.1f, -0.0375f},
                                           EaseCase{Ease::InOutBack, 0.9f, 1.0375f}));

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the eases being numbered without gaps from 0 and
    // on InOutBack being the last. An ease numbered after it would not be covered until this bound
    // is moved.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 0), 0, 1e-6f);
        EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 1), 1, 1e-6f);
    }
}

// The default ease is taken when a tween is made, not when it runs. Changing it therefore leaves
// existing tweens alone, and an explicit SetEase wins over either default.
TEST_F(TweenTest, TweensThatNameNoEaseTakeTheOneDefault) {
    EXPECT_EQ(tw.defaultEase(), TweenManager::kDefaultEase);
    Tween& before = tw.LocalMoveX(tr, 1, 1);
    tw.SetDefaultEase(Ease::InQuart);
    // Uses an object of its own so that only the first tween moves tr, whose position is checked
    // at the end.
    Tween& after = tw.LocalMoveX(rt.CreateObject("b").transform(), 1, 1);
    Tween& named = tw.LocalMoveX(rt.CreateObject("c").transform(), 1, 1).SetEase(Ease::Linear);
    EXPECT_EQ(before.ease(), TweenManager::kDefaultEase);
    EXPECT_EQ(after.ease(), Ease::InQuart);
    EXPECT_EQ(named.ease(), Ease::Linear);
    rt.RunSeconds(0.5);
    // The move goes from 0 to 1 in one second, so at half time x is the eased value of 0.5 itself.
    EXPECT_NEAR(tr.localPosition().x, engine::ApplyEase(TweenManager::kDefaultEase, 0.5f), 1e-3f);
}

// --- transform tweens ------------------------------------------------------------

struct TransformCase {
    const char* name;
    // Called after the child has been posed, so a case may change that pose before it makes its
    // tween, as the rotation cases do. The tween must last one second to fit the sample times.
    std::function<Tween&(TweenManager&, Transform&)> make;
    // Turns the transform into the value to compare. The world move cases subtract the parent's
    // position here, so that their expected values can be written relative to the parent.
    std::function<Vec3(const Transform&)> read;
    // Expected after half a second of linear motion, thus the mean of start and end along the path
    // the tween takes. For rotations that path may run past 360.
    Vec3 mid;
    Vec3 end;
};

class TransformTweens : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTweens, ReachHalfwayAndTheEnd) {
    const TransformCase& c = GetParam();
    Runtime rt({});
    TweenManager& tw = TweenManager::Of(rt);
    GameObject& parent = rt.CreateObject("parent");
    // The offset parent separates local from world: the child stands at local (1, 5, 0) but world
    // (11, 5, 0), so a tween that mixes up the two spaces lands 10 units off.
    parent.transform().SetLocalPosition({10, 0, 0});
    Transform& t = rt.CreateObject("child", &parent.transform()).transform();
    t.SetLocalPosition({1, 5, 0});
    t.SetLocalEulerAngles({0, 0, 350});
    // Replaces the default ease, without which the value at half time would not be the plain
    // midpoint.
    c.make(tw, t).SetEase(Ease::Linear);
    rt.RunSeconds(0.5);
    ExpectNear(c.read(t), c.mid);
    rt.RunSeconds(0.5);
    ExpectNear(c.read(t), c.end);
    EXPECT_FALSE(tw.IsTweening(t));
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TransformTweens,
    ::testing::Values(
        TransformCase{"LocalMove",
                      [](TweenManager& m, Transform& t) -> Tween& {
                          return m.LocalMove(t, {3, 9, 0}, 1);
                      },
                      [](const Transform& t) { return t.localPosition(); },
                      {2, 7, 0},
                      {3, 9, 0}},
        TransformCase{"WorldMove",
                      [](TweenManager& m, Transform& t) -> Tween& {
                          // The target is world (13, 9, 0). Halfway the child has gained (1, 2,
                          // 0), which is the same in both spaces because the parent neither turns
                          // nor scales.
                          return m.Move(t, t.position() + Vec3{2, 4, 0}, 1);
                      },
                      [](const Transform& t) { return t.position() - t.parent()->position(); },
                      Vec3{1, 5, 0} + Vec3{1, 2, 0}, Vec3{1, 5, 0} + Vec3{2, 4, 0}},
        TransformCase{"WorldMoveXOnly",
                      [](TweenManager& m, Transform& t) -> Tween& {
                          // Only x may change: y must stay at 5, which would fail if the tween
                          // wrote a whole vector with the other axes at zero.
                          return m.MoveX(t, t.position().x + 2, 1);
                      },
                      [](const Transform& t) { return t.position() - t.parent()->position(); },
                      Vec3{1, 5, 0} + Vec3{1, 0, 0}, Vec3{1, 5, 0} + Vec3{2, 0, 0}},
        TransformCase{"LocalMoveYOnly",
                      [](TweenManager& m, Transform& t) -> Tween& { return m.LocalMoveY(t, 9, 1); },
                      [](const Transform& t) { return t.localPosition(); },
                      {1, 7, 0},
                      {1, 9, 0}},
        TransformCase{"Scale",
                      [](TweenManager& m, Transform& t) -> Tween& {
                          // Starts from the scale (1, 1, 1), so halfway is (2, 3, 0.5). The z axis
                          // shrinks while the others grow, showing that the axes are handled
                          // separately.
                          return m.Scale(t, {3, 5, 0}, 1);
                      },
                      [](const Transform& t) { return t.localScale(); },
                      {2, 3, 0.5f},
                      {3, 5, 0}},
        TransformCase{"RotateTheShortWay",
                      [](TweenManager& m, Transform& t) -> Tween& {
                          // From 350 to 10 the short way is +20 degrees, not -340, so halfway
                          // reads 360. At the end the angle reads 10 and not 370, because the
                          // target is written as it was given.
                          return m.LocalRotate(t, {0, 0, 10}, 1);
                      },
                      [](const Transform& t) { return t.localEulerAngles(); },
                      {0, 0, 360},
                      {0, 0, 10}},
        TransformCase{"WorldRotate",
                      [](TweenManager& m, Transform& t) -> Tween& {
                          // Parent 30 plus child 350 gives the world angle 380. The short way to
                          // 40 is again +20 degrees, hence 390 at half time and exactly 40 at the
                          // end.
                          t.parent()->SetLocalEulerAngles({0, 0, 30});  // world 380
                          return m.Rotate(t, {0, 0, 40}, 1);
                      },
                      [](const Transform& t) { return t.eulerAngles(); },
                      {0, 0, 390},
                      {0, 0, 40}},
        TransformCase{"FullTurnAboutTheVerticalAxis",
                      [](TweenManager& m, Transform& t) -> Tween& {
                          // Clears the 350 degrees set by the test, so the turn starts at zero.
                          // Beyond360 keeps the full difference of 360, which puts the midpoint at
                          // 180.
                          t.SetLocalEulerAngles({});
                          return m.LocalRotate(t, {0, 360, 0}, 1, RotateMode::Beyond360);
                      },
                      [](const Transform& t) { return t.localEulerAngles(); },
                      {0, 180, 0},
                      {0, 360, 0}},
        TransformCase{"FullTurnAskedTheShortWayStaysPut",
                      [](TweenManager& m, Transform& t) -> Tween& {
                          // The same target without Beyond360: the short way from 0 to 360 is no
                          // turn at all, so the midpoint stays 0. The end still reads 360, since
                          // the given target is written last.
                          t.SetLocalEulerAngles({});
                          return m.LocalRotate(t, {0, 360, 0}, 1);
                      },
                      [](const Transform& t) { return t.localEulerAngles(); },
                      {0, 0, 0},
                      {0, 360, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- timing ------------------------------------------------------------------------

TEST_F(TweenTest, CompletesAfterItsDurationAndCallsBackOnce) {
    int completions = 0;
    tw.LocalMove(tr, {0, 1.68f, 0}, 0.2f).OnComplete([&] { ++completions; });
    // At 60 frames a second 0.2 s is 12 frames, so after 11 the move must still be short of its
    // target and silent.
    rt.RunFrames(11);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(tr.localPosition().y, 1.68f);
    rt.RunFrames(1);
    EXPECT_EQ(completions, 1);
    // Compared exactly: the last step has to set the end value itself and not an interpolation
    // that comes close to it.
    EXPECT_EQ(tr.localPosition(), (Vec3{0, 1.68f, 0}));
    // Runs on well past the end to catch a second callback or a tween that the manager failed to
    // drop.
    rt.RunSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tw.activeCount(), 0u);
}

struct ClockCase {
    const char* name;
    bool unscaled;
    float timeScale;
    float expectedX;  // after 0.5 s of real time, of a 1 s linear move to 1
};

class TweenClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TweenClock, ScaledByDefaultUnscaledWhenAsked) {
    const ClockCase& c = GetParam();
    Runtime rt({});
    Transform& t = rt.CreateObject("o").transform();
    // Half a second of real time at scale 0.5 is 0.25 s of scaled time, hence x = 0.25, while the
    // unscaled tween reaches 0.5. At scale 0 only the unscaled one moves.
    TweenManager::Of(rt).LocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetUnscaledTime(c.unscaled);
    rt.clock().SetTimeScale(c.timeScale);
    rt.RunSeconds(0.5);
    EXPECT_NEAR(t.localPosition().x, c.expectedX, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenClock,
                         ::testing::Values(ClockCase{"ScaledPaused", false, 0, 0},
                                           ClockCase{"ScaledHalf", false, 0.5f, 0.25f},
                                           ClockCase{"UnscaledPaused", true, 0, 0.5f},
                                           ClockCase{"UnscaledHalf", true, 0.5f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    tw.LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    rt.RunSeconds(0.25);
    EXPECT_EQ(tr.localPosition().x, 0);
    tr.SetLocalPosition({6, 0, 0});  // moved by something else during the delay
    // The delay ends at 0.5 s with x at 6, and half of the way to 10 is then covered, giving 8.
    // Had the start been read when the tween was made, x would be 5.
    rt.RunSeconds(0.25 + 0.5);
    EXPECT_NEAR(tr.localPosition().x, 8, 1e-3f);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double at;  // seconds, of a 1 s linear move from 0 to 1
    float expectedX;
    // Loop ends passed by the sample time, the last one included. In a yoyo each leg counts as one
    // loop, so there and back makes two.
    int stepsDone;
    bool complete;
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, RestartAndYoyo) {
    const LoopCase& c = GetParam();
    Runtime rt({});
    Transform& t = rt.CreateObject("o").transform();
    int steps = 0;
    bool complete = false;
    TweenManager::Of(rt)
        .LocalMoveX(t, 1, 1)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { complete = true; });
    rt.RunSeconds(c.at);
    EXPECT_NEAR(t.localPosition().x, c.expectedX, 1e-3f);
    EXPECT_EQ(steps, c.stepsDone);
    EXPECT_EQ(complete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(LoopCase{"RestartSecondLoop", 3, LoopType::Restart, 1.5, 0.5f, 1, false},
                      LoopCase{"RestartDone", 3, LoopType::Restart, 3.0, 1, 3, true},
                      LoopCase{"YoyoOnTheWayBack", 2, LoopType::Yoyo, 1.25, 0.75f, 1, false},
                      LoopCase{"YoyoDoneBackAtTheStart", 2, LoopType::Yoyo, 2.0, 0, 2, true},
                      LoopCase{"EndlessYoyoNeverCompletes", -1, LoopType::Yoyo, 10.5, 0.5f, 10,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, PausedTweensHoldAndResume) {
    bool done = false;
    Tween& t = tw.LocalMoveX(tr, 1, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    rt.RunSeconds(0.5);
    t.Pause();
    EXPECT_FALSE(t.isPlaying());
    // Longer than the half second that remains, so a tween that kept counting while paused would
    // finish here.
    rt.RunSeconds(2);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-3f);
    t.Play();
    // Brings the played time to 0.95 s, just short of the end. The next 0.05 s completes the
    // second, which shows that the pause neither lost nor added time.
    rt.RunSeconds(0.45);
    EXPECT_FALSE(done);
    rt.RunSeconds(0.05);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ARefToATweenGoesMissingOnceItIsDone) {
    // A Ref tests false once its tween is over, which a plain Tween& cannot tell. Code that may
    // outlive the tween should hold the Ref.
    engine::Ref<Tween> handle = tw.LocalMoveX(tr, 1, 0.1f).ref();
    EXPECT_TRUE(handle);
    rt.RunSeconds(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(TweenTest, RestartGoesBackToTheStartValues) {
    Tween& t = tw.LocalMoveX(tr, 1, 1).SetEase(Ease::Linear);
    rt.RunSeconds(0.5);
    t.Restart();
    // Checked with no frame in between: Restart itself puts the start value back, and the elapsed
    // time begins again from zero.
    EXPECT_EQ(tr.localPosition().x, 0);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(tr.localPosition().x, 0.25f, 1e-3f);
}

// 0.09 s is 5.4 frames, so the first flash ends in frame 6 and its callback makes the second one
// there. Counted from frame 7, that one has 5 frames (0.083 s) behind it after frame 11 and ends
// in frame 12. Counting frame 6 as well would end it one frame early.
TEST_F(TweenTest, ATweenMadeInACompletionCallbackStartsTheNextFrame) {
    Swatch& sr = obj.AddComponent<Swatch>();
    const Color hit{1, 0, 0, 1};
    bool back = false;
    tw.ColorTo(sr, hit, 0.09f).OnComplete([&] {
        tw.ColorTo(sr, Color::white(), 0.09f).OnComplete([&] { back = true; });
    });
    rt.RunFrames(6);  // 0.1 s: the first flash has ended
    // Exactly the target colour: the time past 0.09 s does not overshoot, and the new tween has
    // not yet written anything.
    EXPECT_EQ(sr.color(), hit);
    rt.RunFrames(5);
    EXPECT_FALSE(back);
    rt.RunFrames(1);
    EXPECT_TRUE(back);
    EXPECT_EQ(sr.color(), Color::white());
}

// A tween made during a frame counts from the next frame, as a routine's
// wait started in that frame does: it never takes the frame it began in.
struct StartFrameCase {
    const char* name;
    float duration;
    float delay;
    int framesToEnd;  // at 60 frames a second, after the frame that made it
};

// Makes a linear move to x = 1 in the Update of one chosen frame and records
// the frame it completes in.
class StartsInFrame : public Component {
public:
    std::uint64_t startFrame = 3;
    StartFrameCase timing{};
    // Zero means not completed yet, which is unambiguous because the tween is made in startFrame
    // at the earliest.
    std::uint64_t endFrame = 0;

    void Update() override {
        Runtime& rt = Runtime::Current();
        // Lets the tween be made once only. Without this check each Update would start another
        // move of the same transform.
        if (rt.clock().frameCount() != startFrame) {
            return;
        }
        // Made during Update, before the tween phase of the same frame, which is the situation in
        // which a tween could wrongly count the frame it was made in. The completion callback
        // holds this, so the component has to live until the tween ends.
        TweenManager::Of(rt)
            .LocalMoveX(transform(), 1, timing.duration)
            .SetEase(Ease::Linear)
            .SetDelay(timing.delay)
            .OnComplete([this] { endFrame = Runtime::Current().clock().frameCount(); });
    }
};

class TweenStartFrame : public ::testing::TestWithParam<StartFrameCase> {};

TEST_P(TweenStartFrame, EndsAfterItsWholeDurationCountedFromTheNextFrame) {
    const StartFrameCase& c = GetParam();
    Runtime rt({});
    StartsInFrame& s = rt.CreateObject("o").AddComponent<StartsInFrame>();
    // Set before the first frame runs, as Update reads it in frame 3.
    s.timing = c;
    Transform& t = s.transform();
    rt.RunFrames(static_cast<int>(s.startFrame));
    // The zero-length case has nothing to wait for: when RunFrames returns, x is already 1 and
    // endFrame equals startFrame, so only the closing checks apply.
    if (c.framesToEnd > 0) {
        EXPECT_EQ(t.localPosition().x, 0) << "the frame that made it does not move it";
        // Stops one frame before the expected end, so finishing early is caught here and finishing
        // late by the checks after the last frame.
        rt.RunFrames(c.framesToEnd - 1);
        EXPECT_EQ(s.endFrame, 0u);
        EXPECT_LT(t.localPosition().x, 1);
        rt.RunFrames(1);
    }
    EXPECT_EQ(s.endFrame, s.startFrame + static_cast<std::uint64_t>(c.framesToEnd));
    EXPECT_EQ(t.localPosition().x, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenStartFrame,
    ::testing::Values(StartFrameCase{"OneFrame", 1.0f / 60, 0, 1},
                      StartFrameCase{"HitWindow", 0.1f, 0, 6}, StartFrameCase{"Slide", 0.2f, 0, 12},
                      StartFrameCase{"HalfSecond", 0.5f, 0, 30},
                      StartFrameCase{"DelayCountsFromTheNextFrameToo", 0.1f, 0.1f, 12},
                      StartFrameCase{"BetweenFrameSteps", 0.21f, 0, 13},
                      // nothing to count: it lands in its own frame's tween phase
                      StartFrameCase{"ZeroLengthSetsAtOnce", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- killing by target ---------------------------------------------------------------

struct KillCase {
    const char* name;
    bool complete;
    // Where x stands right after the kill, and must still stand a second later.
    float expectedX;
    int completions;
};

class KillByTarget : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillByTarget, StopsOnlyThatTargetsTweens) {
    const KillCase& c = GetParam();
    Runtime rt({});
    TweenManager& tw = TweenManager::Of(rt);
    GameObject& o = rt.CreateObject("o");
    Swatch& label = o.AddComponent<Swatch>();
    int completions = 0;
    tw.LocalMoveX(o.transform(), 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    tw.Scale(o.transform(), {2, 2, 2}, 1).OnComplete([&] { ++completions; });
    tw.Fade(label, 0, 1);  // same object, another target
    rt.RunSeconds(0.5);
    // Counts the move and the scale. The fade is left out although it lives on the same object,
    // because tweens are matched by the component they target and not by its object.
    EXPECT_EQ(tw.Kill(o.transform(), c.complete), 2);
    EXPECT_NEAR(o.transform().localPosition().x, c.expectedX, 1e-3f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_FALSE(tw.IsTweening(o.transform()));
    EXPECT_TRUE(tw.IsTweening(label));
    // Gives the killed tweens time to show any further movement or callback, and lets the label's
    // fade reach its end.
    rt.RunSeconds(1);
    EXPECT_NEAR(o.transform().localPosition().x, c.expectedX, 1e-3f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(label.color().a, 0);
}

// At half time the linear move is at 0.5. Without completing it stays there and no callback runs;
// completing jumps it to 1 and runs both callbacks before Kill returns.
INSTANTIATE_TEST_SUITE_P(Tween, KillByTarget,
                         ::testing::Values(KillCase{"WithoutCompleting", false, 0.5f, 0},
                                           KillCase{"Completing", true, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ATweenStartedByACompletionDuringAKillLivesOn) {
    // The callback makes a tween on the very target being killed. Kill must work only on the
    // tweens that existed when it was called: if it also completed the new one, x would read 5
    // right afterwards.
    tw.LocalMoveX(tr, 1, 1).OnComplete([&] { tw.LocalMoveX(tr, 5, 1).SetEase(Ease::Linear); });
    rt.RunSeconds(0.5);
    tw.Kill(tr, true);
    EXPECT_EQ(tr.localPosition().x, 1);
    EXPECT_TRUE(tw.IsTweening(tr));
    rt.RunSeconds(1);
    EXPECT_EQ(tr.localPosition().x, 5);
}

TEST_F(TweenTest, KillingATargetKillsTheSequencesThatHoldIt) {
    Swatch& img = obj.AddComponent<Swatch>();
    bool done = false;
    engine::Sequence& s = tw.NewSequence();
    s.Append(tw.LocalMoveY(tr, 100, 0.8f)).Join(tw.Fade(img, 1, 0.8f)).OnComplete([&] {
        done = true;
    });
    rt.RunSeconds(0.4);
    // Returns 1 because the sequence counts as one tween. Its fade targets img, so the whole
    // sequence ends, and with it the move of tr, a target that was not named.
    EXPECT_EQ(tw.Kill(img), 1);
    rt.RunSeconds(1);
    EXPECT_FALSE(done);
    EXPECT_LT(tr.localPosition().y, 100);
}

// --- object life -------------------------------------------------------------------------

TEST_F(TweenTest, KeepsRunningWhileItsObjectIsInactive) {
    bool done = false;
    tw.LocalMoveX(tr, 1, 0.5f).OnComplete([&] { done = true; });
    rt.RunSeconds(0.1);
    // Switching the object off hides it but does not stop its tweens, so the remaining 0.4 s still
    // bring the move to its end and run the callback.
    obj.SetActive(false);
    rt.RunSeconds(0.4);
    EXPECT_TRUE(done);
    EXPECT_EQ(tr.localPosition().x, 1);
}

TEST_F(TweenTest, DestroyingItsObjectKillsItSilently) {
    Swatch& label = obj.AddComponent<Swatch>();
    int callbacks = 0;
    tw.LocalMoveX(tr, 1, 1).OnComplete([&] { ++callbacks; });
    tw.Fade(label, 0, 1).OnStepComplete([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    // Killed without completing, so its two callbacks stay silent as well. The fade that follows
    // is the one running when the object is destroyed.
    tw.Kill(label, false);
    tw.Fade(label, 0, 1).OnComplete([&] { ++callbacks; });
    rt.RunSeconds(0.5);
    // Copied while the label still exists, since the reference must not be read after Destroy. The
    // copy proves that the fade was really writing before that.
    const int writes = label.writes;
    rt.Destroy(obj);
    rt.RunSeconds(2);  // the label is freed: any write would be caught by the sanitizer
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tw.activeCount(), 0u);
    EXPECT_GT(writes, 0);
}

TEST_F(TweenTest, DestroyingAComponentKillsOnlyItsTweens) {
    Swatch& sprite = obj.AddComponent<Swatch>();
    bool moved = false;
    tw.ColorTo(sprite, Color::black(), 1);
    tw.LocalMoveX(tr, 1, 1).OnComplete([&] { moved = true; });
    // The object and its transform stay, so the move must run to its end while the colour tween
    // goes with the sprite.
    rt.Destroy(sprite);
    rt.RunSeconds(1);
    EXPECT_TRUE(moved);
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsLink) {
    GameObject& owner = rt.CreateObject("owner");
    Swatch& listener = owner.AddComponent<Swatch>();
    bool called = false;
    // The target tr outlives the link, so only the link can end this tween. Use it when a callback
    // touches something other than the target, since the tween is then dropped along with that
    // component.
    tw.LocalMoveX(tr, 1, 1).SetLink(listener).OnComplete([&] { called = true; });
    rt.Destroy(owner);
    rt.RunSeconds(1.5);
    EXPECT_FALSE(called);
    EXPECT_EQ(tw.activeCount(), 0u);
}

TEST(TweenScenes, KeptAliveObjectsTweenOnAcrossSceneLoads) {
    engine::Runtime::Options options;
    options.scenes.Add(0, "First", [](Runtime&) {});
    options.scenes.Add(1, "Second", [](Runtime&) {});
    Runtime rt(std::move(options));
    TweenManager& tw = TweenManager::Of(rt);
    rt.LoadScene(0);
    GameObject& kept = rt.CreateObject("kept");
    // Has to come before the second load, which destroys the other object together with its tween.
    // That is why the local reference is not used again afterwards.
    rt.DontDestroyOnLoad(kept);
    GameObject& local = rt.CreateObject("local");
    int keptDone = 0;
    int localDone = 0;
    tw.LocalMoveX(kept.transform(), 1, 1).OnComplete([&] { ++keptDone; });
    tw.LocalMoveX(local.transform(), 1, 1).OnComplete([&] { ++localDone; });
    rt.RunSeconds(0.5);
    rt.LoadScene(1);
    rt.RunSeconds(1);
    EXPECT_EQ(keptDone, 1);
    EXPECT_EQ(localDone, 0);
    EXPECT_EQ(kept.transform().localPosition().x, 1);
}

// --- colours, alpha and text ----------------------------------------------------------------

TEST_F(TweenTest, AlphaFadesKeepTheColourOfTheMoment) {
    Swatch& label = obj.AddComponent<Swatch>();
    label.SetColor({1, 0, 0, 1});
    tw.Fade(label, 0, 1).SetEase(Ease::Linear);
    rt.RunSeconds(0.5);
    // The fade must take red, green and blue from the current colour at each step. Had it kept the
    // red it started with, the next step would undo this change. The alpha goes on from 0.5 to
    // 0.25.
    label.SetColor({0, 1, 0, label.color().a});  // recoloured during the fade
    rt.RunSeconds(0.25);
    EXPECT_EQ(label.color().g, 1);
    EXPECT_EQ(label.color().r, 0);
    EXPECT_NEAR(label.color().a, 0.25f, 1e-3f);
}

TEST_F(TweenTest, GenericAccessorsTweenAnyValue) {
    float value = 2;
    // Only its address matters, as the key that IsTweening finds the tween by. Nothing ties the
    // tween's life to it, so the captured value must outlive the tween.
    static int owner;  // an identity for a plain value
    tw.To(
          TweenTarget::Unowned(&owner), [&] { return value; }, [&](float v) { value = v; }, 4.0f, 1)
        .SetEase(Ease::Linear)
        .SetRelative();
    // Relative adds 4 to the start value 2, so the end is 6 and halfway is 4. Without it the tween
    // would run from 2 to 4 and read 3 here.
    rt.RunSeconds(0.5);
    EXPECT_NEAR(value, 4, 1e-3f);
    EXPECT_TRUE(tw.IsTweening(&owner));
    rt.RunSeconds(0.5);
    EXPECT_EQ(value, 6);
}

struct TypingCase {
    const char* name;
    std::string text;
    // Visible characters, not bytes; the characters of a tag do not count.
    int count;
    std::string shown;
};

class TypedText : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypedText, KeepsTagsWholeAndClosesTheOpenOnes) {
    const TypingCase& c = GetParam();
    Runtime rt({});
    // Built directly and never run: only Shown is called, so the target is empty and the setter
    // does nothing.
    engine::TypedTextTween t(
        TweenManager::Of(rt), {}, [](const std::string&) {}, c.text, 1);
    EXPECT_EQ(t.Shown(c.count), c.shown);
}

// Tags opened before the cut are closed innermost first: in Nested, two characters give x and y,
// followed by the closing size tag and then the closing b tag. A Korean syllable takes three bytes
// in UTF-8 but counts once, so the cut must not fall inside it. At the full count the text comes
// back as given, which leaves an open tag unclosed.
INSTANTIATE_TEST_SUITE_P(
    Tween, TypedText,
    ::testing::Values(
        TypingCase{"Plain", "hello", 2, "he"}, TypingCase{"Nothing", "<b>hello</b>", 0, ""},
        TypingCase{"InsideATag", "<color=#ff0000>ab</color>c", 1, "<color=#ff0000>a</color>"},
        TypingCase{"RightAfterATag", "<color=#ff0000>ab</color>c", 2, "<color=#ff0000>ab</color>"},
        TypingCase{"PastATag", "<color=#ff0000>ab</color>c", 3, "<color=#ff0000>ab</color>c"},
        TypingCase{"Nested", "<b>x<size=50>yz</size></b>", 2, "<b>x<size=50>y</size></b>"},
        TypingCase{"KoreanIsOneCharacterPerSyllable", "보물 상자", 2, "보물"},
        TypingCase{"NotATag", "a<3b", 3, "a<3"},
        TypingCase{"AllOfItIsTheTextAsGiven", "<b>open", 4, "<b>open"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, TypesTheTextInOrderOverItsDuration) {
    Swatch& label = obj.AddComponent<Swatch>();
    const std::string text = "<color=#ff0000>Gold</color> box";
    tw.TypeText(label, text, 0.5f).SetEase(Ease::Linear);
    rt.RunSeconds(0.25);
    EXPECT_EQ(label.text, "<color=#ff0000>Gold</color>");  // 4 of 8 characters
    rt.RunSeconds(0.25);
    EXPECT_EQ(label.text, text);
    // Strictly longer each time, so besides keeping the order the tween must not set an unchanged
    // text again. Thirty frames share eight characters, so in many of them there is nothing new to
    // show.
    for (std::size_t i = 1; i < label.shown.size(); ++i) {
        EXPECT_GT(label.shown[i].size(), label.shown[i - 1].size()) << "no scrambling";
    }
}

// --- shakes ------------------------------------------------------------------------------------

TEST_F(TweenTest, PositionShakeStaysWithinItsStrengthFadesAndEndsAtRest) {
    tr.SetLocalPosition({1, 2, -10});
    // Lasts one second, which the 60 ticks below cover exactly, so the final check reads the
    // position after the shake has ended.
    tw.ShakePosition(tr, 1, 0.2f, 30, 90);
    float early = 0;
    float late = 0;
    for (int f = 0; f < 60; ++f) {
        rt.Tick(kFrame);
        const Vec3 off = tr.localPosition() - Vec3{1, 2, -10};
        // The small margin is for float rounding, since the offset is taken back out of a rounded
        // position.
        EXPECT_LE(std::abs(off.x), 0.2f + 1e-4f);
        EXPECT_LE(std::abs(off.y), 0.2f + 1e-4f);
        EXPECT_EQ(off.z, 0);
        (f < 15 ? early : late) = std::max(f < 15 ? early : late, off.Length());
        // Up to here late has gathered the middle half too. Clearing it after the 45th frame
        // leaves only frames 45 to 59 to compare with the first 15.
        if (f == 44) {
            late = 0;  // only the last quarter counts as late
        }
    }
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(late, early * 0.5f);
    EXPECT_EQ(tr.localPosition(), (Vec3{1, 2, -10}));
}

TEST_F(TweenTest, NoRandomnessShakesAlongOneLine) {
    tw.ShakePosition(tr, 1, 1, 10, 0, false);
    Vec3 first{};
    // Stops one frame before the end, as the last one puts the transform back at rest.
    for (int f = 0; f < 59; ++f) {
        rt.Tick(kFrame);
        const Vec3 p = tr.localPosition();
        // A nearly zero offset has no usable direction, so the first clear one becomes the
        // reference.
        if (first.Length() < 1e-3f) {
            first = p;
            continue;
        }
        // The two-dimensional cross product is zero when both offsets lie on one line through the
        // rest position, whichever side they are on.
        EXPECT_NEAR(first.x * p.y - first.y * p.x, 0, 1e-3f);
    }
}

TEST_F(TweenTest, RotationShakeTurnsAboutZAndStopsWithAPause) {
    tr.SetLocalEulerAngles({0, 0, 5});
    tw.ShakeRotation(tr, 1, 10);
    rt.RunFrames(3);
    const Vec3 during = tr.localEulerAngles();
    EXPECT_NE(during.z, 5);
    EXPECT_EQ(during.x, 0);
    EXPECT_EQ(during.y, 0);
    rt.clock().SetTimeScale(0);  // a pause freezes it
    rt.RunFrames(30);
    // Equal to the last bit: with no scaled time passing, the shake must not pick a new offset.
    EXPECT_EQ(tr.localEulerAngles(), during);
    rt.clock().SetTimeScale(1);
    rt.RunSeconds(1);
    // The angle returns to the 5 degrees it had before the shake, not to zero.
    EXPECT_EQ(tr.localEulerAngles(), (Vec3{0, 0, 5}));
}

// --- sequences --------------------------------------------------------------------------------

TEST_F(TweenTest, SequencesPlayAppendedTweensInTurnAndJoinedOnesTogether) {
    std::vector<std::string> log;
    Swatch& img = obj.AddComponent<Swatch>();
    engine::Sequence& s = tw.NewSequence();
    // The timeline is: move and fade from 0 to 1 s, the callback at 1 s, a gap until 1.5 s, then
    // the y move until 2.5 s. Join starts a tween together with the one appended before it.
    s.Append(tw.LocalMoveX(tr, 1, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); }))
        .Join(tw.Fade(img, 0, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("call"); })
        .AppendInterval(0.5f)
        .Append(tw.LocalMoveY(tr, 1, 1).SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_EQ(tw.activeCount(), 1u) << "the sequence runs its tweens";
    rt.RunSeconds(0.5);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(img.color().a, 0.5f, 1e-3f);
    rt.RunSeconds(0.75);
    // At 1.25 s both entries are in. They fall at the same moment, so the order matters: a tween's
    // own completion comes before the callback appended after it.
    EXPECT_EQ(log, (std::vector<std::string>{"x", "call"}));
    EXPECT_EQ(tr.localPosition().y, 0) << "still in the interval";
    rt.RunSeconds(0.75);
    EXPECT_NEAR(tr.localPosition().y, 0.5f, 1e-3f);
    rt.RunSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "call", "done"}));
    EXPECT_EQ(tr.localPosition(), (Vec3{1, 1, 0}));
}

TEST_F(TweenTest, ASequenceOfShakesLoopsFromItsFirstStep) {
    // The lid of a relic box: +4 then -4 degrees, seven times over.
    int done = 0;
    engine::Sequence& s = tw.NewSequence();
    s.Append(tw.LocalRotate(tr, {0, 0, 4}, 0.1f))
        .Append(tw.LocalRotate(tr, {0, 0, -4}, 0.1f))
        .SetLoops(7, LoopType::Restart)
        .OnComplete([&] { ++done; });
    // Seven loops of two 0.1 s steps make 1.4 s. The samples at 0.1 and 0.3 s both fall at the end
    // of a first step, hence 4 degrees twice. At 1.35 s the last step is still running, and at 1.4
    // s it leaves the angle at -4.
    rt.RunSeconds(0.1);
    EXPECT_NEAR(tr.localEulerAngles().z, 4, 1e-3f);
    rt.RunSeconds(0.2);  // the second loop plays its first step again
    EXPECT_NEAR(tr.localEulerAngles().z, 4, 1e-3f);
    rt.RunSeconds(1.05);
    EXPECT_EQ(done, 0);
    rt.RunSeconds(0.05);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(tr.localEulerAngles().z, -4, 1e-3f);
}

TEST_F(TweenTest, AnEndlessYoyoSequenceSwingsBackAndForth) {
    tr.SetLocalPosition({0, -1000, 0});
    engine::Sequence& s = tw.NewSequence();
    // One leg takes 0.5 s, so the way back runs from 0.5 to 1 s. The samples at 0.75 and 1.25 s
    // both read -1015, once returning and once going out again.
    s.Append(tw.LocalMoveY(tr, -1030, 0.5f).SetEase(Ease::Linear)).SetLoops(-1, LoopType::Yoyo);
    rt.RunSeconds(0.5);
    EXPECT_NEAR(tr.localPosition().y, -1030, 1e-2f);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(tr.localPosition().y, -1015, 1e-2f);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(tr.localPosition().y, -1000, 1e-2f);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(tr.localPosition().y, -1015, 1e-2f);
    EXPECT_TRUE(s.isActive());
}

TEST_F(TweenTest, SequencesPauseAndResume) {
    Swatch& a = obj.AddComponent<Swatch>();
    const Color yellow{1, 0.92156863f, 0.015686275f, 1};
    engine::Sequence& s = tw.NewSequence();
    s.Append(tw.ColorTo(a, yellow, 0.5f).SetEase(Ease::Linear))
        .Append(tw.ColorTo(a, Color::white(), 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1);
    // Halfway from white to yellow. Blue is the channel checked later because it differs most
    // between the two colours.
    rt.RunSeconds(0.25);
    s.Pause();
    const Color held = a.color();
    rt.RunSeconds(3);
    EXPECT_EQ(a.color(), held);
    s.Play();
    rt.RunSeconds(0.25);
    EXPECT_NEAR(a.color().b, yellow.b, 1e-3f);
    rt.RunSeconds(0.5);
    EXPECT_NEAR(a.color().b, 1, 1e-3f);
    // The sequence stands at the end of its first loop. If it lived on, the next 0.3 s would take
    // blue down towards yellow again.
    s.Kill();
    rt.RunSeconds(0.3);
    EXPECT_NEAR(a.color().b, 1, 1e-3f) << "killed where it stood";
}

TEST_F(TweenTest, CompletingASequenceAppliesEveryEndAndCallsBack) {
    std::vector<std::string> log;
    engine::Sequence& s = tw.NewSequence();
    s.Append(tw.LocalMoveX(tr, 1, 1).OnComplete([&] { log.push_back("first"); }))
        .Append(tw.Scale(tr, {2, 2, 2}, 1))
        .InsertCallback(1.5f, [&] { log.push_back("mid"); })
        .OnComplete([&] { log.push_back("seq"); });
    rt.RunSeconds(0.2);
    // Called at 0.2 s, yet the skipped part is played out in timeline order: the first tween's
    // callback, the one at 1.5 s, then the sequence's own. Both end values are applied at once,
    // without another frame.
    s.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "mid", "seq"}));
    EXPECT_EQ(tr.localPosition().x, 1);
    EXPECT_EQ(tr.localScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, ASequenceDiesSilentlyWithTheObjectOfATweenInside) {
    GameObject& other = rt.CreateObject("other");
    bool done = false;
    engine::Sequence& s = tw.NewSequence();
    s.Append(tw.LocalMoveX(tr, 1, 1)).Join(tw.LocalMoveX(other.transform(), 1, 1));
    s.OnComplete([&] { done = true; });
    rt.RunSeconds(0.5);
    // One lost target ends the whole sequence without its callback. The move of tr stops where it
    // was, although tr itself still exists.
    rt.Destroy(other);
    rt.RunSeconds(1);
    EXPECT_FALSE(done);
    EXPECT_LT(tr.localPosition().x, 1);
}

TEST_F(TweenTest, OnlyFreshTweensJoinASequence) {
    engine::LogCapture log;
    Tween& running = tw.LocalMoveX(tr, 1, 1).SetEase(Ease::Linear);
    // Starts the tween, and a tween that has already run can no longer be taken into a sequence.
    // Append then logs an error and leaves both sides as they were.
    rt.RunSeconds(0.5);
    engine::Sequence& s = tw.NewSequence();
    s.Append(running);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(s.size(), 0u);
    // Completes the second that the tween needs, showing that the refused Append neither stopped
    // nor restarted it.
    rt.RunSeconds(0.5);
    EXPECT_EQ(tr.localPosition().x, 1) << "it runs on alone";
}

}  // namespace
