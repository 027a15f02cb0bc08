// The authored animation states of the mimic, middle bosses and bosses:
// every state the trigger cells name exists, and every attack state, played
// by the engine's own animator, winds up, lands its blow and re-arms within
// its length.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/GameSetup.h"
#include "content/GuardClips.h"
#include "engine/Animator.h"
#include "engine/AnimatorSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/monsters/GuardTriggerTable.h"
#include "game/world/GameTag.h"

namespace {

using dw::GameTag;
using Kind = GameTag::UnitType;

// The hero's step lock: a wind-up shorter than one step could not be seen
// coming.
constexpr float kStepLock = 1.0f / 3.0f;

// Decides which kinds must have a DoAttackSound binding and have that event come first in their
// attack states.
bool SoundsItsAttack(Kind kind) {
    return kind == Kind::Golem || kind == Kind::Scorpion || kind == Kind::Set ||
           kind == Kind::Sekhmet;
}

// Hears the attack states' events on the animator's own object.
class EventLog : public engine::Component {
public:
    // Method names with the runtime clock's time, in the order they arrive. The times are not
    // relative to the state, so the test subtracts its own start.
    std::vector<std::pair<std::string, double>> heard;
    void Attack() { Note("Attack"); }
    void FinishAttacking() { Note("FinishAttacking"); }
    void DoAttackSound() { Note("DoAttackSound"); }

private:
    void Note(std::string method) {
        heard.emplace_back(std::move(method), runtime().clock().time());
    }
};

TEST(GuardClips, EveryStateTheTriggerCellsNameIsThereWithIdleAndItsTrigger) {
    for (const Kind kind : dw::GuardKinds()) {
        const engine::AnimatorController c = dw::GuardAnimatorController(kind);
        EXPECT_EQ(c.name, dw::GuardControllerName(kind));
        EXPECT_EQ(c.defaultState, "Idle");
        ASSERT_GE(c.FindState("Idle"), 0) << c.name;
        EXPECT_TRUE(c.states[static_cast<std::size_t>(c.FindState("Idle"))].loop);
        // An empty table would let the loop below pass without checking anything.
        ASSERT_FALSE(dw::GuardTriggerTable::Of(kind).empty()) << c.name;
        for (const auto& cell : dw::GuardTriggerTable::Of(kind)) {
            EXPECT_GE(c.FindState(cell.state), 0) << c.name << " " << cell.state;
        }
        bool backToIdle = false;
        for (const engine::AnimatorTransition& t : c.transitions) {
            // An empty from names no particular source state, so this one transition has to bring
            // every attack back to Idle.
            backToIdle = backToIdle || (t.from.empty() && t.to == "Idle" && t.trigger == "Idle");
        }
        EXPECT_TRUE(backToIdle) << c.name;
    }
}

// The sound is bound under each kind's own class, for example GolemObject::DoAttackSound, while
// the blow and the re-arming are bound once under the shared NoMobileObject.
TEST(GuardClips, InstallingTheGameRegistersThemAndBindsTheirSoundEvents) {
    engine::Runtime rt({});
    dw::InstallGame(rt, true);
    for (const Kind kind : dw::GuardKinds()) {
        EXPECT_NE(engine::AnimatorSystem::Of(rt).Find(dw::GuardControllerName(kind)), nullptr)
            << GameTag::Name(kind);
        if (SoundsItsAttack(kind)) {
            const std::string owner = std::string(GameTag::Name(kind)) + "Object";
            EXPECT_TRUE(rt.bindings().Has(owner + "::DoAttackSound")) << owner;
        }
    }
    EXPECT_TRUE(rt.bindings().Has("NoMobileObject::Attack"));
    EXPECT_TRUE(rt.bindings().Has("NoMobileObject::FinishAttacking"));
}

TEST(GuardClips, EveryAttackStateWindsUpStrikesAndReArmsWithinItsLength) {
    engine::Runtime rt({});
    // Binds the events' method names to the log's class, so that the animator's events reach the
    // EventLog on the same object.
    rt.bindings().Bind("EventLog::Attack", &EventLog::Attack);
    rt.bindings().Bind("EventLog::FinishAttacking", &EventLog::FinishAttacking);
    rt.bindings().Bind("EventLog::DoAttackSound", &EventLog::DoAttackSound);
    dw::RegisterGuardClips(engine::AnimatorSystem::Of(rt));
    constexpr double kFrame = 1.0 / 60.0;
    for (const Kind kind : dw::GuardKinds()) {
        const engine::AnimatorController c = dw::GuardAnimatorController(kind);
        for (const engine::AnimatorState& state : c.states) {
            // Idle carries no blow, so the expected order of events does not apply to it.
            if (state.name == "Idle") {
                continue;
            }
            SCOPED_TRACE(c.name + " " + state.name);
            // A new object for each state starts with an empty log, so events of one state cannot
            // be counted for the next.
            engine::GameObject& o = rt.CreateObject(c.name);
            auto& animator = o.AddComponent<engine::Animator>(c.name);
            auto& log = o.AddComponent<EventLog>();
            rt.RunFrames(1);
            animator.Play(state.name);
            const double start = rt.clock().time();
            // Two spare frames let an event at the very end of the state still fire, since time
            // advances in whole frames.
            rt.RunSeconds(state.length + 2 * kFrame);
            std::vector<std::string> order;
            for (const auto& [method, at] : log.heard) {
                order.push_back(method);
                EXPECT_LE(at - start, state.length + 2 * kFrame) << method;
            }
            const std::vector<std::string> expected =
                SoundsItsAttack(kind)
                    ? std::vector<std::string>{"DoAttackSound", "Attack", "FinishAttacking"}
                    : std::vector<std::string>{"Attack", "FinishAttacking"};
            // Has to stop the test on failure: the index below needs at least two entries.
            ASSERT_EQ(order, expected);
            // Attack is second to last in both expected orders: index 1 of three with a sound,
            // index 0 of two without.
            const double blow = log.heard[order.size() - 2].second - start;
            EXPECT_GT(blow, kStepLock) << "a visible wind-up before the blow";
            // Nothing here sets the Idle trigger, so the animator must still be in the attack
            // state after its length has run out.
            EXPECT_EQ(animator.currentStateName(), state.name) << "holds until sent to Idle";
            rt.Destroy(o);
            rt.RunFrames(1);
        }
    }
}

}  // namespace
