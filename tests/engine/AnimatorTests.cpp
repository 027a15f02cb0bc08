/*
 * Checks when clip events and state changes happen in an animator driven by hand-fed frames. The
 * fixture registers one controller, binds method names to a logging component and creates an
 * object whose animator starts in the default state. Tests request states or set triggers, advance
 * the runtime, then compare the log and the current state. Setup has to run before the object
 * exists, because the animator looks its controller up when it first becomes active. Expected
 * frame counts follow from clip length, event time, speed and time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorSystem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorSystem;
using engine::Component;
using engine::GameObject;
using engine::Runtime;

constexpr double kFrame = 1.0 / 60.0;

// Receives the clip events and notes the frame hooks around them.
class Monster : public Component {
public:
    // With hooks on, the frame methods also write to the log; they are off by default so that most
    // tests see clip events alone.
    explicit Monster(std::vector<std::string>* log, bool hooks = false)
        : log_(log), hooks_(hooks) {}
    void Attack() { log_->push_back("Attack"); }
    void FinishAttacking() { log_->push_back("FinishAttacking"); }
    void ShoutMoveSound() { log_->push_back("ShoutMoveSound"); }
    void DoThingsAfterDie() { log_->push_back("DoThingsAfterDie"); }
    void Faint() {
        // The entry is written before the object goes inactive, so the log shows that this event
        // did arrive.
        log_->push_back("Faint");
        gameObject().SetActive(false);
    }
    void Update() override {
        if (hooks_) {
            log_->push_back("Update");
        }
    }
    void LateUpdate() override {
        if (hooks_) {
            log_->push_back("LateUpdate");
        }
    }

private:
    std::vector<std::string>* log_;
    bool hooks_;
};

// A second class on the same object that also has an `Attack`.
class AttackSound : public Component {
public:
    explicit AttackSound(std::vector<std::string>* log) : log_(log) {}
    // Writes a different word from Monster's Attack, so the log tells which component received the
    // event.
    void Attack() { log_->push_back("AttackSound"); }

private:
    std::vector<std::string>* log_;
};

AnimatorController MummyController() {
    AnimatorController c;
    c.name = "Mummy";
    c.defaultState = "Idle";
    // Each state gives its name, clip length in seconds, whether it loops, and its events as a
    // time and a method name. The Attack events are listed out of time order on purpose: the tests
    // expect 0.26 to fire before 0.5.
    c.states = {
        {"Idle", 1.0f, true, {}},
        {"Walk", 0.6f, true, {{0.3f, "ShoutMoveSound"}}},
        {"Attack", 0.5f, false, {{0.5f, "FinishAttacking"}, {0.26f, "Attack"}}},
        {"Dead", 1.0f, false, {{1.0f, "DoThingsAfterDie"}}},
        {"Swoon", 1.0f, false, {{0.1f, "Faint"}, {0.1f, "Attack"}}},
    };
    // Each row is source, target, trigger. An empty source matches whichever state is current, and
    // an empty trigger means the move happens when the clip ends, as Attack does on its way to
    // Idle.
    c.transitions = {
        {"", "Idle", "Idle"},
        {"", "Walk", "Walk"},
        {"Attack", "Idle", ""},
        {"Idle", "Walk", "Hop"},
    };
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() { monster.AddComponent<Monster>(&log); }
    // Runs before the members below are built: the animator finds its
    // controller when first active.
    static bool Setup(Runtime& rt) {
        AnimatorSystem::Of(rt).Register(MummyController());
        auto& b = rt.bindings();
        // Bindings carry the class name while clip events carry just the method name, so a single
        // "Attack" event can reach both Monster and AttackSound.
        b.Bind<Monster>("Monster::Attack", &Monster::Attack);
        b.Bind<Monster>("Monster::FinishAttacking", &Monster::FinishAttacking);
        b.Bind<Monster>("Monster::ShoutMoveSound", &Monster::ShoutMoveSound);
        b.Bind<Monster>("Monster::DoThingsAfterDie", &Monster::DoThingsAfterDie);
        b.Bind<Monster>("Monster::Faint", &Monster::Faint);
        b.Bind<AttackSound>("AttackSound::Attack", &AttackSound::Attack);
        return true;
    }
    std::vector<std::string> log;  // outlives the runtime, whose teardown runs hooks
    Runtime rt{{}};
    // The value itself is unimportant. Members are initialised in declaration order, so this
    // initialiser runs Setup after the runtime exists and before the object and animator are made;
    // moving it below them would break the lookup.
    bool ready = Setup(rt);
    GameObject& monster = rt.CreateObject("mummy");
    Animator& anim = monster.AddComponent<Animator>("Mummy");
};

TEST_F(AnimatorTest, StartsInTheDefaultState) {
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_TRUE(anim.HasState("Dead"));
    EXPECT_FALSE(anim.HasState("Fly"));
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextEvaluation) {
    anim.Play("Attack");
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_FALSE(anim.IsInState("Attack"));
    rt.Tick(kFrame);
    EXPECT_TRUE(anim.IsInState("Attack"));
    EXPECT_NEAR(anim.stateTime(), kFrame, 1e-6);
}

// Without the restart, the state time would be about 0.27 s here instead of one frame.
TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsIt) {
    anim.Play("Walk");
    rt.RunSeconds(0.25);
    anim.Play("Walk");
    rt.Tick(kFrame);
    EXPECT_NEAR(anim.stateTime(), kFrame, 1e-6);
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsesIt) {
    anim.Play("Attack");
    rt.Tick(kFrame);
    anim.SetTrigger("Hop");  // only leads out of Idle
    rt.RunSeconds(0.25);
    EXPECT_TRUE(anim.IsInState("Attack"));
    EXPECT_TRUE(anim.IsTriggerSet("Hop"));
    // The cap of 60 frames keeps a clip that fails to end from hanging the test; the remaining
    // quarter second needs about 15.
    for (int f = 0; f < 60 && anim.IsInState("Attack"); ++f) {
        rt.Tick(kFrame);  // until the attack clip ends and returns to Idle
    }
    EXPECT_TRUE(anim.IsInState("Idle"));
    // The frame that returns to Idle does not also use the waiting trigger, so Walk comes one
    // frame later.
    EXPECT_TRUE(anim.IsTriggerSet("Hop"));
    rt.Tick(kFrame);
    EXPECT_TRUE(anim.IsInState("Walk"));
    EXPECT_FALSE(anim.IsTriggerSet("Hop"));
}

// The transition from any state does not re-enter the state it is already in, and the trigger is
// left set instead of being used up. It takes ResetTrigger to clear it.
TEST_F(AnimatorTest, ATriggerIntoTheCurrentStateWaits) {
    anim.SetTrigger("Idle");
    rt.RunFrames(3);
    EXPECT_TRUE(anim.IsInState("Idle"));
    EXPECT_TRUE(anim.IsTriggerSet("Idle"));
    anim.ResetTrigger("Idle");
    EXPECT_FALSE(anim.IsTriggerSet("Idle"));
}

TEST_F(AnimatorTest, TriggersFromAnyState) {
    anim.Play("Walk");
    rt.Tick(kFrame);
    anim.SetTrigger("Idle");
    EXPECT_TRUE(anim.IsInState("Walk"));
    rt.Tick(kFrame);
    EXPECT_TRUE(anim.IsInState("Idle"));
}

// The expected frame count is 0.26 divided by the clip time gained per frame, rounded up. At
// normal speed a frame adds 1/60 s, and 0.26 * 60 = 15.6 gives 16.
struct EventTimingCase {
    const char* name;
    float speed;
    float timeScale;
    int frames;  // until the event at 0.26 s of the clip fires
};

class AnimatorEventTiming : public AnimatorTest,
                            public ::testing::WithParamInterface<EventTimingCase> {};

TEST_P(AnimatorEventTiming, ClipTimeRunsOnScaledTimeTimesTheSpeed) {
    const EventTimingCase& c = GetParam();
    anim.SetSpeed(c.speed);
    rt.clock().SetTimeScale(c.timeScale);
    anim.Play("Attack");
    int frames = 0;
    // Ends at the first logged event; the limit of 200 frames makes a missing event a failure, not
    // an endless loop.
    while (log.empty() && frames < 200) {
        rt.Tick(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(log, (std::vector<std::string>{"Attack"}));
}

// Double speed needs 7.8 frames, so 8; half time scale needs 31.2, so 32; triple speed needs 5.2,
// so 6.
INSTANTIATE_TEST_SUITE_P(Animator, AnimatorEventTiming,
                         ::testing::Values(EventTimingCase{"Normal", 1, 1, 16},
                                           EventTimingCase{"DoubleSpeed", 2, 1, 8},
                                           EventTimingCase{"HalfTimeScale", 1, 0.5f, 32},
                                           EventTimingCase{"HeroSpeed", 3, 1, 6}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// At 0.55 s the 0.5 s clip is over, with its last event placed exactly on the end. The two further
// seconds show that neither event repeats once the state has gone back to Idle.
TEST_F(AnimatorTest, EventsFireInOrderAndTheClipEndLeadsOn) {
    anim.Play("Attack");
    rt.RunSeconds(0.55);
    EXPECT_EQ(log, (std::vector<std::string>{"Attack", "FinishAttacking"}));
    EXPECT_TRUE(anim.IsInState("Idle"));
    rt.RunSeconds(2);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AnimatorTest, EventsFireInTheAnimatorPhase) {
    // This second Monster logs its hooks while the fixture's one stays quiet, so the expected log
    // has one Update and one LateUpdate but two Attacks, one from each component.
    monster.AddComponent<Monster>(&log, true);
    anim.Play("Attack");
    // Fifteen frames reach 0.25 s, just short of the event at 0.26. Clearing the log then leaves
    // the sixteenth frame on its own.
    rt.RunFrames(15);
    log.clear();
    rt.Tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "Attack", "Attack", "LateUpdate"}));
}

TEST_F(AnimatorTest, EventsReachEveryComponentThatBindsTheMethod) {
    monster.AddComponent<AttackSound>(&log);
    anim.Play("Attack");
    // Stops between the events at 0.26 and 0.5, so FinishAttacking stays out of the log.
    rt.RunSeconds(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"Attack", "AttackSound"}));
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverWarnsOnce) {
    engine::LogCapture capture;
    GameObject& other = rt.CreateObject("pet");
    Animator& a = other.AddComponent<Animator>("Mummy");
    a.Play("Walk");
    // The clip lasts 0.6 s with its event at 0.3, so shouts fall at 0.3 and 0.9 and the next would
    // be at 1.5. Two misses still give one warning.
    rt.RunSeconds(1.3);  // two shouts
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("ShoutMoveSound"));
}

// Events fall at 0.3, 0.9 and 1.5 s; the fourth would be at 2.1. Normalized time keeps counting
// whole loops, reaching about 3.08 instead of wrapping back below 1.
TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryLoop) {
    anim.Play("Walk");
    rt.RunSeconds(1.85);
    EXPECT_EQ(log, (std::vector<std::string>(3, "ShoutMoveSound")));
    EXPECT_TRUE(anim.IsInState("Walk"));
    EXPECT_NEAR(anim.normalizedTime(), 1.85f / 0.6f, 0.05f);
}

// Dead has no transition at its clip end, so the state stays and its time stops at the clip length
// of 1 s.
TEST_F(AnimatorTest, AOnceClipFiresItsEndEventOnceAndHolds) {
    anim.Play("Dead");
    rt.RunSeconds(0.95);
    EXPECT_TRUE(log.empty());
    rt.RunSeconds(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"DoThingsAfterDie"}));
    rt.RunSeconds(3);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(anim.IsInState("Dead"));
    EXPECT_FLOAT_EQ(anim.stateTime(), 1.0f);
}

// Hop leads from Idle to Walk, so a trigger that survived the deactivation would show up as Walk
// after the last frame.
TEST_F(AnimatorTest, ReactivationRestartsTheDefaultStateWithNoTriggerSet) {
    anim.Play("Walk");
    rt.Tick(kFrame);
    anim.SetTrigger("Hop");
    monster.SetActive(false);
    monster.SetActive(true);
    EXPECT_TRUE(anim.IsInState("Idle"));
    EXPECT_FALSE(anim.IsTriggerSet("Hop"));
    rt.Tick(kFrame);
    EXPECT_TRUE(anim.IsInState("Idle"));
}

TEST_F(AnimatorTest, InactiveAnimatorsStandStill) {
    anim.Play("Attack");
    // No frame has run since Play, so the request is still pending when the object goes inactive.
    monster.SetActive(false);
    rt.RunSeconds(1);
    EXPECT_TRUE(log.empty());
    monster.SetActive(true);
    rt.RunSeconds(1);
    EXPECT_TRUE(log.empty()) << "the request was dropped with the deactivation";
}

// Both Swoon events sit at 0.1 s and come due in the same frame. Faint is listed first and
// deactivates the object, so Attack must be dropped even though its time has been reached.
TEST_F(AnimatorTest, AnEventThatDeactivatesTheObjectStopsTheRest) {
    anim.Play("Swoon");
    rt.RunSeconds(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"Faint"}));
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndIgnored) {
    engine::LogCapture capture;
    anim.Play("Fly");
    rt.Tick(kFrame);
    EXPECT_TRUE(anim.IsInState("Idle"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

// The one error comes from the missing controller; asking the inert animator for a state adds no
// second one.
TEST_F(AnimatorTest, AnUnknownControllerLeavesAnInertAnimator) {
    engine::LogCapture capture;
    Animator& a = rt.CreateObject("ghost").AddComponent<Animator>("Nope");
    a.Play("Idle");
    rt.RunFrames(2);
    EXPECT_EQ(a.currentStateName(), "");
    EXPECT_EQ(a.controller(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

TEST(AnimatorRegistry, DropsWhatCannotWorkAndKeepsTheRest) {
    engine::LogCapture capture;
    Runtime rt({});
    AnimatorController c;
    c.name = "Broken";
    c.defaultState = "Missing";
    // The event at 0.9 lies past the end of a 0.5 s clip and is expected to be moved to 0.5, not
    // removed.
    c.states = {{"A", 0.5f, false, {{0.9f, "Late"}}}, {"B", 1, true, {}}};
    // The first row has an unknown target, and the second has neither a source nor a trigger, so
    // nothing would limit when it applies. The third is a plain move at the clip end and is the
    // one kept.
    c.transitions = {{"A", "Nowhere", "Go"}, {"", "B", ""}, {"A", "B", ""}};
    auto stored = AnimatorSystem::Of(rt).Register(c);
    EXPECT_EQ(stored->defaultState, "A");
    ASSERT_EQ(stored->transitions.size(), 1u);
    EXPECT_EQ(stored->transitions[0].to, "B");
    EXPECT_FLOAT_EQ(stored->states[0].events[0].time, 0.5f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(AnimatorSystem::Of(rt).Find("Broken"), stored);

    Animator& a = rt.CreateObject("o").AddComponent<Animator>("Broken");
    // Runs past A's 0.5 s clip to prove that the repaired controller works: it starts in A and the
    // surviving transition leads to B.
    rt.RunSeconds(0.55);
    EXPECT_TRUE(a.IsInState("B"));
}

}  // namespace
