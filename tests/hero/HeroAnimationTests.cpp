/*
 * Checks the hero's animation at two levels. The clip tests read the controller table as plain
 * data: states, events and the transitions back to rest. The others run PlayerAnimController and
 * PlayerDecoManager in a small runtime, ask for a direction or a set of levels, and compare the
 * resulting state, facing or sprite names. A requested state shows only after a frame has passed,
 * so one is run between a request and its check.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/HeroClips.h"
#include "content/HeroSetup.h"
#include "engine/Runtime.h"
#include "game/hero/PlayerDecoManager.h"
#include "tests/hero/HeroTestRig.h"

namespace {

using dw::GameTag;
using herotest::HeroRig;
using Dir = GameTag::Direction;

// Every state the hero's code plays, and the events it waits for.
const std::vector<std::string> kStatesThePlayerCodeUses = {
    "Idle",          "Walk",    "AttackNext", "AttackTop", "AttackBottom",  "AttackBottomNext",
    "AttackTopNext", "DigNext", "DigTop",     "DigBottom", "DigBottomNext", "DigTopNext",
    "Dead"};

TEST(HeroClips, HoldEveryStateTheCodePlays) {
    const engine::AnimatorController c = dw::HeroAnimatorController();
    for (const std::string& state : kStatesThePlayerCodeUses) {
        EXPECT_GE(c.FindState(state), 0) << state;
    }
    EXPECT_EQ(c.defaultState, "Idle");
}

TEST(HeroClips, TheDeadClipEndsWithTheEventThatEndsTheRun) {
    const engine::AnimatorController c = dw::HeroAnimatorController();
    // A missing state has a negative index, which the cast turns into a huge one; at() then throws
    // instead of reading past the states.
    const engine::AnimatorState& dead = c.states.at(static_cast<std::size_t>(c.FindState("Dead")));
    ASSERT_EQ(dead.events.size(), 1u);
    EXPECT_EQ(dead.events[0].method, "DoThingsAfterDie");
    // An event at the full length of a clip that does not loop comes after the whole death has
    // been seen, and comes once.
    EXPECT_FLOAT_EQ(dead.events[0].time, dead.length);
    EXPECT_FALSE(dead.loop);
    for (const engine::AnimatorTransition& t : c.transitions) {
        EXPECT_NE(t.from, "Dead") << "nothing leaves the death before its event";
    }
}

// No run can hang on an event nobody hears: every event of the table names a
// method the project settings bind.
TEST(HeroClips, EveryEventIsBound) {
    engine::Runtime rt({});
    dw::InstallHero(rt);
    const engine::AnimatorController c = dw::HeroAnimatorController();
    std::set<std::string> methods;
    for (const engine::AnimatorState& s : c.states) {
        for (const engine::AnimationEvent& e : s.events) {
            methods.insert(e.method);
        }
    }
    // Without this an empty table would pass, because the loop below would check nothing.
    ASSERT_FALSE(methods.empty());
    for (const std::string& m : methods) {
        EXPECT_TRUE(rt.bindings().Has("PlayerHeath::" + m)) << m;
    }
}

TEST(HeroClips, EveryStepClipLastsOneLockAtTheHerosSpeed) {
    const engine::AnimatorController c = dw::HeroAnimatorController();
    for (const engine::AnimatorState& s : c.states) {
        if (s.name == "Idle" || s.name == "Dead") {
            continue;
        }
        // A clip takes length / speed seconds to play, and that must equal the lock between two
        // steps; otherwise the clip and the lock would end at different times.
        EXPECT_NEAR(s.length / dw::PlayerAnimController::defaultSpeed, dw::PlayerControl::waitTime,
                    1e-6)
            << s.name;
        // An empty trigger marks a transition that needs no request, so the hero returns to Idle
        // by itself.
        bool returns = false;
        for (const engine::AnimatorTransition& t : c.transitions) {
            returns = returns || (t.from == s.name && t.to == "Idle" && t.trigger.empty());
        }
        EXPECT_TRUE(returns) << s.name << " comes back to rest";
    }
}

// --- The state by direction ------------------------------------------------

struct PlayCase {
    Dir dir;
    const char* dig;
    const char* attack;
    float mirror;  // 0: the facing before stays
};

class PlayByDirection : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayByDirection, PicksTheStateAndTheFacing) {
    const PlayCase& c = GetParam();
    HeroRig rig;
    // Starting mirrored makes the outcomes differ for Up and Down: a kept facing stays -1, while a
    // reset to the unmirrored 1 would fail.
    rig.anim->playerTr->transform().SetLocalScale({-1, 1, 1});
    rig.anim->PlayDig(c.dir);
    EXPECT_EQ(rig.StateAfterAFrame(), c.dig);
    rig.anim->PlayAttack(c.dir);
    EXPECT_EQ(rig.StateAfterAFrame(), c.attack);
    rig.anim->PlayWalk(c.dir);
    EXPECT_EQ(rig.StateAfterAFrame(), "Walk");
    // Directions with a left side turn x to 1 and those with a right side to -1, sharing the same
    // states; Up and Down leave the -1 set above.
    EXPECT_EQ(rig.anim->playerTr->transform().localScale().x, c.mirror == 0 ? -1 : c.mirror);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, PlayByDirection,
    testing::Values(PlayCase{Dir::Left, "DigNext", "AttackNext", 1},
                    PlayCase{Dir::Right, "DigNext", "AttackNext", -1},
                    PlayCase{Dir::Up, "DigTop", "AttackTop", 0},
                    PlayCase{Dir::Down, "DigBottom", "AttackBottom", 0},
                    PlayCase{Dir::LeftDown, "DigBottomNext", "AttackBottomNext", 1},
                    PlayCase{Dir::RightDown, "DigBottomNext", "AttackBottomNext", -1},
                    PlayCase{Dir::LeftUp, "DigTopNext", "AttackTopNext", 1},
                    PlayCase{Dir::RightUp, "DigTopNext", "AttackTopNext", -1}));

// Digging picks its state from the direction and has none for 8, while walking uses one state
// throughout and needs the direction only to turn the hero.
TEST(PlayByDirection, AValueOutsideTheEightWalksUnmirroredAndDigsNothing) {
    HeroRig rig;
    rig.anim->playerTr->transform().SetLocalScale({-1, 1, 1});
    rig.anim->PlayDig(static_cast<Dir>(8));
    EXPECT_EQ(rig.StateAfterAFrame(), "Idle");
    rig.anim->PlayWalk(static_cast<Dir>(8));
    EXPECT_EQ(rig.StateAfterAFrame(), "Walk");
    EXPECT_EQ(rig.anim->playerTr->transform().localScale().x, -1);
}

TEST(PlayDead, RefusesEveryLaterRequest) {
    HeroRig rig;
    rig.anim->PlayDead();
    EXPECT_FALSE(rig.anim->IsDeadAnimRunning()) << "not before the animator has taken it";
    EXPECT_EQ(rig.StateAfterAFrame(), "Dead");
    EXPECT_TRUE(rig.anim->IsDeadAnimRunning());
    rig.anim->PlayWalk(Dir::Left);
    rig.anim->PlayIdle();
    // Either speed call would replace the dead clip's speed of 1 and so move the time of its
    // closing event.
    rig.anim->StopSpeedUp();
    rig.anim->StartSpeedUp();
    EXPECT_EQ(rig.StateAfterAFrame(), "Dead");
    EXPECT_EQ(rig.animator->speed(), 1);
}

// --- Sprite sets -----------------------------------------------------------

class SpriteSets : public testing::Test {
protected:
    // Prefix and index make each sprite name unique, so an expected name tells both the table and
    // the slot it came from.
    void SetUp() override {
        for (int i = 0; i < 10; ++i) {
            const std::string n = std::to_string(i);
            deco.heads[i] = "h" + n;
            deco.bodys[i] = "b" + n;
            deco.rightLegs[i] = "r" + n;
            deco.leftLegs[i] = "l" + n;
            deco.shovels[i] = "s" + n;
            deco.weapons[i] = "w" + n;
        }
        for (int i = 0; i < 6; ++i) {
            deco.attackPetHeads[i] = "ph" + std::to_string(i);
        }
    }
    engine::Runtime rt{{}};
    dw::PlayerDecoManager& deco = rt.CreateObject("Deco").AddComponent<dw::PlayerDecoManager>();
};

TEST_F(SpriteSets, OneEntryPerTenLevelsAndSharedBackPieces) {
    // The arguments are the health, strength and power levels. The slot is level / 10, held at 9:
    // 100 gives 10 and becomes h9, 1 gives s0 and 10 gives w1. Shovel and weapon fill two places
    // each.
    EXPECT_EQ(deco.GetAllSprite(100, 1, 10),
              (std::vector<std::string>{"h9", "b9", "r9", "l9", "s0", "s0", "w1", "w1"}));
    EXPECT_EQ(deco.GetAllSprite(99, 45, 9)[0], "h9");
    EXPECT_EQ(deco.GetAllAttackPetSprite(55)[0], "ph5");
    EXPECT_EQ(deco.GetAllAttackPetSprite(0)[0], "ph0");
}

TEST_F(SpriteSets, TheHeroIsDressedForItsLevelsWhenCreated) {
    // A rig of its own: the sets above belong to this runtime's manager.
    rt.CreateObject("PlayerStat");
    dw::PlayerStat::SetHpLv(30);
    dw::PlayerStat::SetStrengthLv(70);
    dw::PlayerStat::SetPowerLv(100);
    engine::GameObject& art = rt.CreateObject("Art");
    std::array<engine::Ref<engine::SpriteRenderer>, 8> parts;
    for (auto& p : parts) {
        auto& sr = rt.CreateObject("Part", &art.transform()).AddComponent<engine::SpriteRenderer>();
        p = sr.RefTo(&sr);
    }
    // Creation callbacks wait until EndBuild, so playerImages is in place when the component
    // dresses the hero.
    rt.BeginBuild();
    engine::GameObject& hero = rt.CreateObject("Hero");
    auto& anim = hero.AddComponent<dw::PlayerAnimController>();
    anim.playerImages = parts;
    rt.EndBuild();
    std::vector<std::string> worn;
    for (const auto& p : parts) {
        worn.push_back(p->sprite());
    }
    EXPECT_EQ(worn, (std::vector<std::string>{"h3", "b3", "r3", "l3", "s7", "s7", "w9", "w9"}));
}

TEST_F(SpriteSets, ALaterCopyGivesWayAndTheFirstOutlivesItsScene) {
    engine::GameObject& second = rt.CreateObject("Deco2");
    // Taken before the component is added, because that component destroys its own object; the
    // reference turns false once the object is gone.
    const engine::Ref<engine::GameObject> copy = second.ref();
    second.AddComponent<dw::PlayerDecoManager>();
    rt.Tick(1.0 / 60);
    EXPECT_EQ(dw::PlayerDecoManager::instance.Get(), &deco);
    EXPECT_FALSE(copy) << "the later copy destroyed its object";
}

}  // namespace
