/*
 * Checks the coroutine scheduler, timed calls, the frame clock and the random source. Worker's
 * routines append to a log at each step, so the order of entries shows when the runtime resumed
 * them. The fixture owns a Runtime with one Worker, and time moves only when a test ticks or runs
 * that runtime. The last two tests use no Worker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::Runtime;

class Worker : public Component {
public:
    std::vector<std::string> log;

    // Takes n frames after the start to finish: the first entry is written at once, each frame
    // adds the next, and the n-th frame writes "done".
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("frame" + std::to_string(i));
            co_await engine::WaitForNextFrame{};
        }
        log.push_back("done");
    }
    Routine Seconds(double s) {
        log.push_back("before");
        co_await engine::WaitForSeconds(s);
        log.push_back("after");
    }
    Routine Realtime(double s) {
        co_await engine::WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Routine Physics() {
        co_await engine::WaitForFixedUpdate{};
        log.push_back("step");
    }
    Routine Child() {
        log.push_back("child-start");
        co_await engine::WaitForNextFrame{};
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-start");
        // Awaiting another routine runs it at once up to its first wait, and the parent stays
        // suspended until it ends.
        co_await Child();
        log.push_back("parent-end");
    }
    Routine StopsItself() {
        log.push_back("a");
        // The name must match the one given to StartRoutine, since the stop goes by name and not
        // by the running coroutine.
        StopRoutine("self");
        log.push_back("b");  // the current step still finishes
        co_await engine::WaitForNextFrame{};
        log.push_back("never");
    }
    Routine DeactivatesOwnObject() {
        gameObject().SetActive(false);
        log.push_back("still-running");
        co_await engine::WaitForNextFrame{};
        log.push_back("never");
    }
};

struct Routines : ::testing::Test {
    // Declared before w, because members initialise in order and the worker is created inside this
    // runtime.
    Runtime rt{{}};
    Worker& w = rt.CreateObject("w").AddComponent<Worker>();
    void Frame() { rt.Tick(1.0 / 60); }
};

TEST_F(Routines, StartedRoutineRunsSynchronouslyToItsFirstWait) {
    w.StartRoutine("f", w.Frames(2));
    EXPECT_EQ(w.log, (std::vector<std::string>{"frame0"}));
    Frame();
    EXPECT_EQ(w.log.back(), "frame1");
    Frame();
    EXPECT_EQ(w.log.back(), "done");
    EXPECT_FALSE(w.IsRoutineRunning("f"));
}

TEST_F(Routines, ZeroSecondWaitStillWaitsOneFrame) {
    w.StartRoutine("s", w.Seconds(0));
    EXPECT_EQ(w.log, (std::vector<std::string>{"before"}));
    Frame();
    EXPECT_EQ(w.log.back(), "after");
}

TEST_F(Routines, GameTimeWaitsStallWhileTimeScaleIsZeroRealTimeWaitsRunOn) {
    w.StartRoutine("s", w.Seconds(0.5));
    w.StartRoutine("r", w.Realtime(0.5));
    w.StartRoutine("p", w.Physics());
    w.StartRoutine("f", w.Frames(100));
    // The four waits have already begun when the scale drops to zero, so this also shows that a
    // change of scale reaches waits in progress.
    rt.clock().SetTimeScale(0);
    rt.RunSeconds(1.0);
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "real"), w.log.end());
    EXPECT_EQ(std::find(w.log.begin(), w.log.end(), "after"), w.log.end());
    EXPECT_EQ(std::find(w.log.begin(), w.log.end(), "step"), w.log.end());
    // A frame wait ignores the time scale, so the loop keeps logging, about 60 entries in the
    // second. Its limit of 100 keeps it from ending early.
    EXPECT_GT(std::count_if(w.log.begin(), w.log.end(),
                            [](const std::string& s) { return s.starts_with("frame"); }),
              50);
    rt.clock().SetTimeScale(1);
    // No game time passed during the pause, so the 0.5 second wait still has its full length to
    // run, and 0.6 covers it.
    rt.RunSeconds(0.6);
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "after"), w.log.end());
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "step"), w.log.end());
}

TEST_F(Routines, GameSecondsFollowTheTimeScale) {
    rt.clock().SetTimeScale(0.1f);
    w.StartRoutine("s", w.Seconds(0.2));
    // At a scale of 0.1 the 0.2 game seconds take 2 real seconds: 1.9 gives only 0.19, and the
    // further 0.2 brings it to 0.21.
    rt.RunSeconds(1.9);
    EXPECT_EQ(w.log.back(), "before");
    rt.RunSeconds(0.2);
    EXPECT_EQ(w.log.back(), "after");
}

TEST_F(Routines, NestedRoutineResumesItsCaller) {
    w.StartRoutine("p", w.Parent());
    EXPECT_EQ(w.log, (std::vector<std::string>{"parent-start", "child-start"}));
    // One frame is enough for both: the child ends and the parent goes on in that same frame, not
    // one later.
    Frame();
    EXPECT_EQ(w.log,
              (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(Routines, StopByNameStopsEveryRoutineOfThatName) {
    w.StartRoutine("f", w.Frames(10));
    // Starting a second routine under a name in use does not replace the first; both run, and a
    // stop by name ends both.
    w.StartRoutine("f", w.Frames(10));
    w.StartRoutine("other", w.Frames(10));
    w.StopRoutine("f");
    EXPECT_FALSE(w.IsRoutineRunning("f"));
    EXPECT_TRUE(w.IsRoutineRunning("other"));
    w.StopAllRoutines();
    EXPECT_FALSE(w.IsRoutineRunning("other"));
    Frame();
    EXPECT_EQ(rt.routines().liveCount(), 0u);
}

TEST_F(Routines, RoutineThatStopsItselfFinishesItsStep) {
    // The stop arrives while StartRoutine is still running the first step, so the routine ends
    // before it has ever been resumed by a frame.
    w.StartRoutine("self", w.StopsItself());
    EXPECT_EQ(w.log, (std::vector<std::string>{"a", "b"}));
    rt.RunFrames(3);
    EXPECT_EQ(w.log.back(), "b");
}

TEST_F(Routines, DeactivationStopsRoutinesAndInactiveObjectsStartNone) {
    w.StartRoutine("d", w.DeactivatesOwnObject());
    EXPECT_EQ(w.log, (std::vector<std::string>{"still-running"}));
    rt.RunFrames(2);
    EXPECT_EQ(w.log.back(), "still-running");
    engine::LogCapture capture;
    // A start on an inactive object is refused with a false return and a log line, and the routine
    // body does not run.
    EXPECT_FALSE(w.StartRoutine("f", w.Frames(1)));
    EXPECT_TRUE(capture.Contains("inactive"));
}

TEST_F(Routines, DestroyedOwnerNeverResumes) {
    w.StartRoutine("f", w.Frames(100));
    rt.Destroy(w.gameObject());
    Frame();
    EXPECT_EQ(rt.routines().liveCount(), 0u);
}

TEST_F(Routines, TimedCallsOnceRepeatingAndCancel) {
    int once = 0;
    int repeat = 0;
    w.Invoke("Once", 0.5f, [&] { ++once; });
    w.InvokeRepeating("Tick", 0.0f, 0.25f, [&] { ++repeat; });
    EXPECT_TRUE(w.IsInvoking("Once"));
    rt.RunSeconds(1.0);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(w.IsInvoking("Once"));
    EXPECT_EQ(repeat, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    w.CancelInvoke("Tick");
    rt.RunSeconds(1.0);
    EXPECT_EQ(repeat, 5);
    EXPECT_FALSE(w.IsInvoking("Tick"));
}

TEST(FrameClock, PhysicsStepsFollowScaledTime) {
    // Physics runs 50 steps per game second, so the count is scale times seconds times 50: 0.1 x
    // 2.0 x 50 is 10.
    struct Case {
        float scale;
        double seconds;
        int expectedSteps;
    };
    for (const Case c :
         {Case{1, 1.0, 50}, Case{0.1f, 2.0, 10}, Case{0, 5.0, 0}, Case{2, 0.5, 50}}) {
        Runtime rt({});
        rt.clock().SetTimeScale(c.scale);
        rt.RunSeconds(c.seconds);
        EXPECT_EQ(rt.clock().physicsStepCount(), static_cast<std::uint64_t>(c.expectedSteps))
            << "scale " << c.scale;
    }
}

TEST(RandomSource, RangesAndScript) {
    engine::RandomSource r(42);
    bool sawMin = false;
    for (int i = 0; i < 10000; ++i) {
        // The integer range leaves out its upper bound, while the float range below may return it.
        const int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        const float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        sawMin |= v == 0;
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range yields its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    // Scripted values are used up in order, one per draw, as results and not as fractions of the
    // range: 2.0 comes back as 2 from 0 to 10. The final 7.0 is too big for 0 to 5 and becomes 4,
    // the largest integer that range allows.
    const double script[] = {2.0, 0.0, 1.0, 7.0};
    r.Script(script);
    EXPECT_EQ(r.Range(0, 10), 2);
    EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 1.0f);
    EXPECT_EQ(r.Range(0, 5), 4) << "scripted draws are clamped into the range";
    engine::RandomSource a(7);
    engine::RandomSource b(7);
    // Equal seeds must give equal draws.
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace
