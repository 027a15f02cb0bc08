/*
 * Covers how the hero loses and regains health, how it dies, and how invincibility shields and
 * speeds it up. Tests call the health or invincibility component of a HeroRig, advance simulated
 * time and read the health, the floating numbers, the gauge or the animator. A blow meets
 * invincibility first, then evasion, then the clamp at zero, and the stage and mode decide whether
 * zero means death. Chances are fixed by scripted draws, and settings that are read at creation go
 * in through the rig's callback.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/hero/HeroTestRig.h"

namespace {

using dw::GameTag;
using herotest::HeroRig;

constexpr engine::Color kRed{1, 0, 0, 1};

// --- Evasion ---------------------------------------------------------------

struct EvasionCase {
    const char* name;
    // A draw at or below the ratio evades, but only when the ratio is above 0; a hero with neither
    // relic nor skill has -1.
    float ratio;
    double draw;  // the scripted draw, if one is made
    bool evaded;
};

class Evasion : public testing::TestWithParam<EvasionCase> {};

TEST_P(Evasion, OnlyAPositiveRatioEvades) {
    const EvasionCase& c = GetParam();
    HeroRig rig;
    rig.health->evasiveRatio = c.ratio;
    const std::array<double, 1> draws = {c.draw};
    engine::Random::Source().Script(draws);
    const float before = rig.health->currentHp;
    // The true asks for a floating number; dig costs pass false and show none.
    rig.health->MinusHp(10, true);
    EXPECT_EQ(rig.health->currentHp == before, c.evaded);
    // An evaded blow shows the same red number as a real one.
    const auto numbers = rig.Numbers("HitTextEffect");
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text(), "10");
    EXPECT_EQ(numbers[0]->color().r, kRed.r);
}

INSTANTIATE_TEST_SUITE_P(Ratios, Evasion,
                         testing::Values(EvasionCase{"NoEvasion", -1, 0, false},
                                         EvasionCase{"ZeroNeverEvades", 0, 0, false},
                                         EvasionCase{"AllEvaded", 100, 100, true},
                                         EvasionCase{"DrawAtTheRatio", 30, 30, true},
                                         EvasionCase{"DrawAbove", 30, 30.5, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Evasion, AnEvadedDigCostShowsNothing) {
    HeroRig rig;
    rig.health->evasiveRatio = 100;
    // No draw is scripted here: a ratio of 100 has to cover whatever is drawn.
    rig.health->MinusHp(10, false);
    EXPECT_TRUE(rig.Numbers("HitTextEffect").empty());
    EXPECT_FLOAT_EQ(rig.health->currentHp, rig.health->fullHp());
}

TEST(Evasion, TheSkillAddsToTheRelicOrToMinusOne) {
    HeroRig skillOnly(5, 5, 2, 2, [](HeroRig& rig) {
        rig.balance->skill7_evasionRatio = 5;
        dw::InfinityStat::Get(GameTag::InfSkillType::Evasion).SetIsHas(true);
    });
    // -1 + 5 = 4: without the relic the skill builds on the -1 that stands for no evasion, so a
    // skill of 1 would give 0 and evade nothing.
    EXPECT_FLOAT_EQ(skillOnly.health->evasiveRatio, 4);
}

TEST(Evasion, TheRelicSetsTheRatio) {
    HeroRig both(5, 5, 2, 2, [](HeroRig& rig) {
        rig.balance->skill7_evasionRatio = 5;
        dw::InfinityStat::Get(GameTag::InfSkillType::Evasion).SetIsHas(true);
        dw::Relic& relic = dw::RelicStat::Get(GameTag::RelicType::Evasion);
        relic.isHas = true;
        relic.effectValue = 6;
    });
    // 6 + 5 = 11: the relic's value replaces the -1 rather than being added to it, which would
    // give 10.
    EXPECT_FLOAT_EQ(both.health->evasiveRatio, 11);
}

// --- Damage, healing and the gauge -----------------------------------------

TEST(Health, InvincibilityIgnoresEverything) {
    HeroRig rig;
    rig.matchless->DoBeingMathless(5);
    // An evaded blow would still show its number, so with this ratio the empty list below proves
    // that invincibility is checked before evasion.
    rig.health->evasiveRatio = 100;
    const std::size_t scripted = engine::Random::Source().scriptedLeft();
    rig.health->MinusHp(50, true);
    EXPECT_FLOAT_EQ(rig.health->currentHp, rig.health->fullHp());
    EXPECT_TRUE(rig.Numbers("HitTextEffect").empty());
    EXPECT_EQ(engine::Random::Source().scriptedLeft(), scripted);
}

TEST(Health, DamageClampsAtZeroAndAHeroAtZeroIsNeverHealed) {
    HeroRig rig;
    const float full = rig.health->fullHp();
    rig.health->MinusHp(full + 500, true);
    EXPECT_EQ(rig.health->currentHp, 0);
    // Lets the number of the blow disappear, so that the list at the end could hold only a number
    // from the heal.
    rig.rt.RunSeconds(1);
    rig.health->PlusHp(5);
    EXPECT_EQ(rig.health->currentHp, 0) << "a hero at 0 is never healed";
    EXPECT_TRUE(rig.Numbers("HitTextEffect").empty());
}

TEST(Health, HealingBeyondFullClampsButShowsTheAmount) {
    HeroRig alive;
    // The false keeps this loss from showing a number, which leaves the heal's as the only one.
    alive.health->MinusHp(20, false);
    alive.health->PlusHp(1000);
    EXPECT_FLOAT_EQ(alive.health->currentHp, alive.health->fullHp());
    const auto numbers = alive.Numbers("HitTextEffect");
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text(), "1000");
    EXPECT_EQ(numbers[0]->color().g, alive.health->recoveryTextColor.g);
}

TEST(Health, AZeroHitReadsMissAndTheGaugeCountsUp) {
    HeroRig rig;  // full health 110.41
    rig.health->MinusHp(0, true);
    EXPECT_EQ(rig.Numbers("HitTextEffect").at(0)->text(), "MISS");
    rig.health->MinusHp(30, false);
    // The first count-up runs from 0 to about 0.33 s and the second from 0.15 to about 0.48 s. The
    // reading at 0.35 s therefore falls between the two ends, and the one at 0.65 s after both.
    rig.rt.RunSeconds(0.15);
    rig.health->MinusHp(40, false);
    // Each count-up takes a third of a second; the later one ends last.
    rig.rt.RunSeconds(0.2);
    EXPECT_NE(rig.label->text(), "40/110");
    rig.rt.RunSeconds(0.3);
    EXPECT_EQ(rig.label->text(), "40/110");
    // 110.41 - 30 - 40 = 40.41. The label drops the fraction; the gauge keeps it, filling to about
    // 0.366.
    EXPECT_NEAR(rig.gauge->fillAmount, 40.4138f / 110.4138f, 1e-4);
}

// --- Death -----------------------------------------------------------------

struct DeathCase {
    const char* name;
    int stage;
    // Stage 0 spares the hero only while this is false.
    bool endless;
    bool dies;
};

class Death : public testing::TestWithParam<DeathCase> {};

TEST_P(Death, FollowsTheStageAndMode) {
    const DeathCase& c = GetParam();
    HeroRig rig;
    dw::StageManager::SetCurrentStage(c.stage);
    dw::StageManager::isInfinityMode = c.endless;
    rig.health->MinusHp(1000, true);
    EXPECT_EQ(rig.health->isDead, c.dies);
    rig.rt.Tick(1.0 / 60);
    EXPECT_EQ(rig.anim->IsDeadAnimRunning(), c.dies);
    dw::StageManager::isInfinityMode = false;
}

INSTANTIATE_TEST_SUITE_P(Rules, Death,
                         testing::Values(DeathCase{"TutorialMapPlaysOn", 0, false, false},
                                         DeathCase{"StagedMapDies", 1, false, true},
                                         DeathCase{"EndlessDiesWhateverTheStage", 0, true, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Death, TheDeadClipsEventEndsTheRunOnce) {
    HeroRig rig;
    // The message about the FadeCanvas is the sign that the end of the run was reached, so the
    // capture has to start before the blow.
    engine::LogCapture log;
    rig.health->MinusHp(1000, true);
    rig.rt.RunSeconds(1.4);
    EXPECT_FALSE(log.Contains("no FadeCanvas")) << "the run ends at the clip's end";
    rig.rt.RunSeconds(0.2);
    EXPECT_TRUE(log.Contains("no FadeCanvas"));
    // Later blows still clamp, and the death does not start again.
    rig.health->MinusHp(10, true);
    EXPECT_EQ(rig.health->currentHp, 0);
    EXPECT_EQ(rig.animator->speed(), 1);
}

// --- Invincibility ---------------------------------------------------------

TEST(Invincibility, SpeedsTheHeroUpAndPutsEverythingBackAtTheEnd) {
    HeroRig rig;
    rig.matchless->DoBeingMathless(1);
    EXPECT_TRUE(rig.matchless->isMathless());
    EXPECT_FLOAT_EQ(rig.control->waitTimer, dw::PlayerControl::speedUpWaitTime);
    EXPECT_FLOAT_EQ(rig.mover->moveSpeed(), 0.2f * 0.8f);
    EXPECT_FLOAT_EQ(rig.animator->speed(), dw::PlayerAnimController::speedUpSpeed);
    // A quarter of the one second is gone, so the bar should stand near 0.75.
    rig.rt.RunSeconds(0.25);
    EXPECT_NE(rig.parts[0]->color(), engine::Color::white()) << "flashing";
    EXPECT_GT(rig.matchlessBar->fillAmount, 0.6f);
    EXPECT_LT(rig.matchlessBar->fillAmount, 0.8f);
    rig.rt.RunSeconds(0.8);
    EXPECT_FALSE(rig.matchless->isMathless());
    EXPECT_FLOAT_EQ(rig.control->waitTimer, dw::PlayerControl::waitTime);
    EXPECT_FLOAT_EQ(rig.mover->moveSpeed(), 0.2f);
    EXPECT_FLOAT_EQ(rig.animator->speed(), dw::PlayerAnimController::defaultSpeed);
    EXPECT_EQ(rig.matchlessBar->fillAmount, 0);
    for (const auto& part : rig.parts) {
        EXPECT_EQ(part->color(), engine::Color::white());
    }
    // A flash still running would tint the parts again during this second.
    rig.rt.RunSeconds(1);
    EXPECT_EQ(rig.parts[0]->color(), engine::Color::white()) << "the flash stays stopped";
}

struct RestartCase {
    const char* name;
    float first;
    bool rent;
    // One second plus the new time: the level-based 3 s gives 4, the endless potion's 5 s gives 6
    // whatever was left.
    float endsAt;  // seconds after the first start
};

class InvincibilityRestart : public testing::TestWithParam<RestartCase> {};

// A second start one second in replaces what is left, never adds to it.
TEST_P(InvincibilityRestart, ReplacesTheRemainingTime) {
    const RestartCase& c = GetParam();
    HeroRig rig;  // invincibility level 0: the level-based time is 3 s
    rig.matchless->DoBeingMathless(c.first);
    rig.rt.RunSeconds(1);
    if (c.rent) {
        rig.matchless->RentBeingMathless();
    } else {
        rig.matchless->DoBeingMathless();
    }
    // One second has already run, so this stops 0.05 s before the expected end, and the next step
    // goes 0.05 s past it.
    rig.rt.RunSeconds(c.endsAt - 1 - 0.05);
    EXPECT_TRUE(rig.matchless->isMathless());
    rig.rt.RunSeconds(0.1);
    EXPECT_FALSE(rig.matchless->isMathless());
}

INSTANTIATE_TEST_SUITE_P(Starts, InvincibilityRestart,
                         testing::Values(RestartCase{"BluePotionWithTwoSecondsLeft", 3, false, 4},
                                         RestartCase{"EndlessPotionCutsALongerTime", 20, true, 6},
                                         RestartCase{"EndlessPotionExtendsAShortOne", 2, true, 6}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Invincibility, TheLevelSetsTheTime) {
    // 3 s plus half a second for each level: 55 gives 3 + 27.5 = 30.5.
    for (const auto& [level, seconds] : {std::pair{0, 3.0f}, {1, 3.5f}, {55, 30.5f}}) {
        HeroRig rig(5, 5, 2, 2, [level = level](HeroRig&) {
            engine::PlayerPrefs::SetInt("PlayerMatchlessLv", level);
        });
        EXPECT_FLOAT_EQ(rig.matchless->runTime, seconds) << level;
    }
}

TEST(Invincibility, TheBoostSkillStartsEveryScene) {
    // The skill must be owned before the hero is created, since the boost starts with it and no
    // call in the test triggers it.
    HeroRig rig(5, 5, 2, 2, [](HeroRig& r) {
        r.balance->skill1_boostTime = 5;
        dw::InfinityStat::Get(GameTag::InfSkillType::Boost).SetIsHas(true);
    });
    EXPECT_TRUE(rig.matchless->isMathless());
    EXPECT_FLOAT_EQ(rig.control->waitTimer, dw::PlayerControl::speedUpWaitTime);
    rig.rt.RunSeconds(0.1);
    EXPECT_GT(rig.matchlessBar->fillAmount, 0.95f);
    rig.rt.RunSeconds(5);
    EXPECT_FALSE(rig.matchless->isMathless());
}

TEST(Invincibility, DeathDoesNotEndIt) {
    HeroRig rig;
    rig.health->MinusHp(1000, true);
    // Started on a hero already dead: the invincibility still runs, but its speed-up does not
    // reach the animator.
    rig.matchless->DoBeingMathless(2);
    rig.rt.RunSeconds(1);
    EXPECT_TRUE(rig.matchless->isMathless());
    EXPECT_EQ(rig.animator->speed(), 1) << "the dead animation keeps its speed";
}

}  // namespace
