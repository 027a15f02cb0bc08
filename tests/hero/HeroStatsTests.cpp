/*
 * Checks the numbers behind the hero's attacks and growth: level formulas, the damage of one
 * attack, side shots, the shovel and the saved upgrade levels. Stats are computed once at
 * creation, so their levels and bonuses go in through the HeroRig callback; criticals, instant
 * kills and side shots are looked up during the attack and can be set afterwards. Attacks run at
 * once, without a tick, and the rig records the strikes in order. The last group needs no hero and
 * tests PlayerStat against the preferences store.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "tests/hero/HeroTestRig.h"

namespace {

using dw::GameTag;
using herotest::HeroRig;
using Relic = GameTag::RelicType;
using Skill = GameTag::InfSkillType;

// The relics are static, so the change reaches code that looks the relic up later. PowerUp and
// MaxHpRising have to be owned before the hero is created; Critical also works afterwards.
void OwnRelic(Relic type, float effectValue) {
    dw::Relic& relic = dw::RelicStat::Get(type);
    relic.isHas = true;
    relic.currentLevel = 1;
    relic.effectValue = effectValue;
}

// --- The level formulas ----------------------------------------------------

struct FormulaCase {
    int level;
    // Power and strength with a base of 5, rising 1 and weight 1.5; health
    // with the code defaults (100, 10, 1.5).
    float power;
    // Power and strength are both 5 + level * 1.5^(level / 10), the exponent in whole numbers:
    // level 9 gives 5 + 9 * 1 = 14, level 10 gives 5 + 10 * 1.5 = 20.
    float strength;
    // 100 + 10 * level * 1.5^(level / 10), the exponent with its fraction: level 1 gives 100 + 10
    // * 1.0414 = 110.41, level 10 gives 100 + 100 * 1.5 = 250.
    float fullHp;
};

class LevelFormulas : public testing::TestWithParam<FormulaCase> {};

// The saved levels and the owned relic or skill go in before the hero is
// made: each stat is computed once, when its component is created.
HeroRig MakeHero(int level, bool withBonuses) {
    return HeroRig(5, 5, 2, 2, [level, withBonuses](HeroRig& rig) {
        rig.balance->defaultPower = 5;
        rig.balance->defaultStrength = 5;
        // Has no effect until the ShovelUp skill is owned, so the cases without bonuses can set it
        // too.
        rig.balance->skill3_shovelValue = 0.5f;
        engine::PlayerPrefs::SetInt("PlayerPowerLv", level);
        engine::PlayerPrefs::SetInt("PlayerStrengthLv", level);
        engine::PlayerPrefs::SetInt("PlayerHealthLv", level);
        if (withBonuses) {
            OwnRelic(Relic::PowerUp, 10);
            OwnRelic(Relic::MaxHpRising, 6);
            dw::InfinityStat::Get(Skill::ShovelUp).SetIsHas(true);
        }
    });
}

TEST_P(LevelFormulas, WithoutBonuses) {
    const FormulaCase& c = GetParam();
    HeroRig rig = MakeHero(c.level, false);
    EXPECT_FLOAT_EQ(rig.power->power(), c.power);
    EXPECT_FLOAT_EQ(rig.strength->strength(), c.strength);
    EXPECT_NEAR(rig.health->fullHp(), c.fullHp, c.fullHp * 1e-6);
    EXPECT_FLOAT_EQ(rig.health->currentHp, rig.health->fullHp());
}

TEST_P(LevelFormulas, WithTheRelicsAndTheShovelSkill) {
    const FormulaCase& c = GetParam();
    HeroRig rig = MakeHero(c.level, true);
    // Relic values are percentages and the skill's is a fraction. At level 10: 20 * 1.1 = 22
    // power, 20 * 1.5 = 30 strength and 250 * 1.06 = 265 health.
    EXPECT_NEAR(rig.power->power(), c.power * 1.1f, c.power * 1e-5);
    EXPECT_NEAR(rig.strength->strength(), c.strength * 1.5f, c.strength * 1e-5);
    EXPECT_NEAR(rig.health->fullHp(), c.fullHp * 1.06f, c.fullHp * 1e-5);
}

// Power and strength take an integer exponent (level / 10), health the float
// level / 10: level 9 still has exponent 0 for power but 0.9 for health.
INSTANTIATE_TEST_SUITE_P(Levels, LevelFormulas,
                         testing::Values(FormulaCase{1, 6, 6, 110.41380f},
                                         FormulaCase{9, 14, 14, 229.63571f},
                                         FormulaCase{10, 20, 20, 250},
                                         FormulaCase{100, 5771.5039f, 5771.5039f, 57765.04f}));

TEST(LevelFormulas, TheGaugeShowsTheFullHealthOfLevelTen) {
    HeroRig rig = MakeHero(10, false);
    EXPECT_EQ(rig.label->text(), "250/250");
    EXPECT_FLOAT_EQ(rig.gauge->fillAmount, 1);
}

// --- One attack's damage ---------------------------------------------------

TEST(Damage, ACriticalRelicOfZeroStillCritsOnADrawOfZero) {
    HeroRig rig;
    OwnRelic(Relic::Critical, 0);
    // The first draw decides on the critical, 0 being at most the ratio of 0; the second is the
    // damage factor. Unlike evasion, a ratio of 0 can succeed here. The later draw of 0.01 is
    // above it, so no factor applies.
    const std::array<double, 2> draws = {0, 1.5};
    engine::Random::Source().Script(draws);
    EXPECT_FLOAT_EQ(rig.power->GetDamage(), herotest::kPower * 1.5f);
    EXPECT_TRUE(rig.power->isCritical);
    const std::array<double, 1> miss = {0.01};
    engine::Random::Source().Script(miss);
    EXPECT_FLOAT_EQ(rig.power->GetDamage(), herotest::kPower);
    EXPECT_FALSE(rig.power->isCritical);
}

TEST(Damage, TheCriticalSkillAddsItsShareWithoutMakingTheHitCritical) {
    HeroRig rig;
    rig.balance->skill6_criticalValue = 0.3f;
    dw::InfinityStat::Get(Skill::Critical).SetIsHas(true);
    // The skill's 0.3 is added to a factor of 1, while isCritical stays with the relic's chance.
    EXPECT_FLOAT_EQ(rig.power->GetDamage(), herotest::kPower * 1.3f);
    EXPECT_FALSE(rig.power->isCritical);
}

struct InstantCase {
    // The draw must be at most this, so a ratio of 0 still kills on a draw of 0, and 2 fails on a
    // draw of 3.
    float ratio;
    double draw;
    bool instant;
};

class InstantKill : public testing::TestWithParam<InstantCase> {};

TEST_P(InstantKill, ComesFromAnIntegerDrawAtMostTheRatio) {
    HeroRig rig;
    rig.balance->skill4_instantKillRatio = GetParam().ratio;
    dw::InfinityStat::Get(Skill::InstantShot).SetIsHas(true);
    // Rows count downward, so this is the cell a hero at (2, 2) attacks with Down. The last
    // argument is the name recorded with the strike.
    rig.Lay(2, 3, "Monster", {false}, "T");
    const std::array<double, 1> draws = {GetParam().draw};
    engine::Random::Source().Script(draws);
    rig.control->ControlOneDirection(GameTag::Direction::Down);
    ASSERT_EQ(rig.strikes.size(), 1u);
    EXPECT_EQ(rig.strikes[0].isInstantKill, GetParam().instant);
}

INSTANTIATE_TEST_SUITE_P(Draws, InstantKill,
                         testing::Values(InstantCase{0, 0, true}, InstantCase{0, 1, false},
                                         InstantCase{99, 99, true}, InstantCase{2, 3, false}));

// --- Side shots ------------------------------------------------------------

class SideShots : public testing::Test {
protected:
    void SetUp() override {
        dw::InfinityStat::Get(Skill::PenetrateTShot).SetIsHas(true);
        rig.balance->skill5_penetrateTShotRatio = 100;
    }
    // A 5 by 5 map with the hero at column 1 of the top row.
    HeroRig rig{5, 5, 1, 0};
};

TEST_F(SideShots, ARightAttackInTheTopRowTriesTheCellBelowAtOnce) {
    rig.Lay(2, 0, "Monster", {false}, "T");
    rig.Lay(2, 1, "Monster", {false}, "Below");
    rig.control->ControlOneDirection(GameTag::Direction::Right);
    ASSERT_EQ(rig.strikes.size(), 2u);
    // The side strike is recorded before the main one, at half the damage. No row lies above the
    // top one, so the shot goes below.
    EXPECT_EQ(rig.strikes[0].cell, "Below");
    EXPECT_TRUE(rig.strikes[0].isSubHit);
    EXPECT_FLOAT_EQ(rig.strikes[0].damage, herotest::kPower * 0.5f);
    EXPECT_EQ(rig.strikes[1].cell, "T");
    EXPECT_FALSE(rig.strikes[1].isSubHit);
}

TEST_F(SideShots, SoilBesideTheTargetEndsTheShotAndIsNeverHit) {
    HeroRig left(5, 5, 3, 2);
    dw::InfinityStat::Get(Skill::PenetrateTShot).SetIsHas(true);
    left.balance->skill5_penetrateTShotRatio = 100;
    left.Lay(2, 2, "Monster", {false}, "T");
    // The cell below the target is tried first. Soil there ends the shot, so the monster above,
    // which could be hit, is not tried.
    left.Lay(2, 3, "Soil", {false}, "BelowSoil");
    left.Lay(2, 1, "Monster", {false}, "Above");
    left.control->ControlOneDirection(GameTag::Direction::Left);
    ASSERT_EQ(left.strikes.size(), 1u);
    EXPECT_EQ(left.strikes[0].cell, "T");
}

// --- The shovel ------------------------------------------------------------

TEST(Shovel, OnlySoilThrowsDust) {
    HeroRig rig;
    auto& shovels = *dw::Shovels::instance.Get();
    rig.rt.BeginBuild();  // so the dust is set up before it is first enabled
    // One effect per slot, chosen by direction: the checks below read slot 3 for Down and slot 1
    // for Right.
    for (std::size_t i = 0; i < shovels.digEffects.size(); ++i) {
        auto& dust = rig.rt.CreateObject("Dust", &rig.hero->transform())
                         .AddComponent<engine::ParticleSystem>();
        // A system that started by itself would count as playing without any dig.
        dust.playOnAwake = false;
        shovels.digEffects[i] = dust.RefTo(&dust);
    }
    rig.rt.EndBuild();
    rig.Lay(2, 3, "Item", {false}, "Item");
    rig.Lay(3, 2, "Soil", {false}, "Soil");
    EXPECT_FALSE(shovels.Dig(GameTag::Direction::Down, dw::Position(2, 3)));
    EXPECT_FALSE(shovels.digEffects[3]->isPlaying());
    shovels.Dig(GameTag::Direction::Right, dw::Position(3, 2));
    EXPECT_TRUE(shovels.digEffects[1]->isPlaying());
    // The item was struck as well, so it is the dust, not the hit, that depends on soil.
    ASSERT_EQ(rig.strikes.size(), 2u);
    EXPECT_FLOAT_EQ(rig.strikes[1].damage, herotest::kStrength);
    EXPECT_FALSE(shovels.Dig(GameTag::Direction::Down, dw::Position(2, 9))) << "off the map";
}

// --- Upgrade levels --------------------------------------------------------

class Levels : public testing::Test {
protected:
    // Levels are static and would carry over from the test before.
    void SetUp() override { dw::PlayerStat::ResetForNewRun(); }
    dw::PlayerStat& Make() { return rt.CreateObject("PlayerStat").AddComponent<dw::PlayerStat>(); }
    engine::Runtime rt{{}};
};

TEST_F(Levels, AFreshInstallLoadsTheDefaults) {
    EXPECT_EQ(dw::PlayerStat::hpLv(), 0) << "before the first PlayerStat";
    Make();
    const std::array<int, 6> loaded = {
        dw::PlayerStat::hpLv(),        dw::PlayerStat::powerLv(),
        dw::PlayerStat::strengthLv(),  dw::PlayerStat::redPotionLv(),
        dw::PlayerStat::matchlessLv(), dw::PlayerStat::attackPetLv()};
    const std::array<int, 6> defaults = {1, 1, 1, 0, 0, 0};
    EXPECT_EQ(loaded, defaults);
}

TEST_F(Levels, UpgradesStopAtTheCapAndSaveAtOnce) {
    dw::PlayerStat& stat = Make();
    dw::PlayerStat::SetHpLv(99);
    EXPECT_TRUE(stat.UpgradeHpLv());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerHealthLv"), 100);
    // The level in memory is already 100. A different number in the store reveals a write, which
    // saving 100 over 100 would hide.
    engine::PlayerPrefs::SetInt("PlayerHealthLv", 7);
    EXPECT_FALSE(stat.UpgradeHpLv());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerHealthLv"), 7) << "nothing saved at the cap";

    EXPECT_TRUE(stat.UpgradeAttackPetLv());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AttackPetLv"), 1);
    dw::PlayerStat::SetAttackPetLv(55);
    EXPECT_FALSE(stat.UpgradeAttackPetLv());
}

// A damaged or edited save: a level outside its range, or not a number,
// reads as the default and stays in the store until the next upgrade.
TEST_F(Levels, AStoredLevelOutsideItsRangeLoadsAsTheDefault) {
    struct Bad {
        const char* key;
        engine::PrefValue stored;
        int (*level)();
        int fallback;
    };
    // Values just outside an edge, such as 101, 56, 0 or -1, are refused, and so are a numeric
    // string and a bool, which are not converted.
    const Bad cases[] = {
        {"PlayerHealthLv", 250, &dw::PlayerStat::hpLv, 1},
        {"PlayerHealthLv", 101, &dw::PlayerStat::hpLv, 1},
        {"PlayerPowerLv", 0, &dw::PlayerStat::powerLv, 1},
        {"PlayerStrengthLv", -3, &dw::PlayerStat::strengthLv, 1},
        {"PlayerStrengthLv", std::string("12"), &dw::PlayerStat::strengthLv, 1},
        {"AttackPetLv", 56, &dw::PlayerStat::attackPetLv, 0},
        {"PlayerRedPotionLv", -1, &dw::PlayerStat::redPotionLv, 0},
        {"PlayerMatchlessLv", true, &dw::PlayerStat::matchlessLv, 0},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.key);
        engine::PlayerPrefs::Store().DeleteAll();
        engine::PlayerPrefs::Store().Set(c.key, c.stored);
        dw::PlayerStat::ResetForNewRun();
        Make().Init();
        EXPECT_EQ(c.level(), c.fallback);
        EXPECT_EQ(engine::PlayerPrefs::Store().Get(c.key), c.stored) << "the save is left alone";
    }
    // The edges of the ranges are levels like any other.
    engine::PlayerPrefs::SetInt("PlayerHealthLv", 100);
    engine::PlayerPrefs::SetInt("AttackPetLv", 55);
    engine::PlayerPrefs::SetInt("PlayerRedPotionLv", 0);
    Make().Init();
    EXPECT_EQ(dw::PlayerStat::hpLv(), 100);
    EXPECT_EQ(dw::PlayerStat::attackPetLv(), 55);
    EXPECT_EQ(dw::PlayerStat::redPotionLv(), 0);
}

TEST_F(Levels, ResetsDeleteOrSaveTheDefault) {
    engine::PlayerPrefs::SetInt("PlayerHealthLv", 40);
    engine::PlayerPrefs::SetInt("PlayerMatchlessLv", 12);
    dw::PlayerStat& stat = Make();
    stat.ResetHpLv();
    stat.ResetBluePotionLv();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerHealthLv"));
    // The fallback of -1 tells a stored 0 from a missing key: this reset saves its default, while
    // the health reset deletes the key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMatchlessLv", -1), 0);
    // Changes only the level in memory, so Init brings back the 0 from the store.
    dw::PlayerStat::SetMatchlessLv(9);
    stat.Init();
    EXPECT_EQ(dw::PlayerStat::matchlessLv(), 0);
    EXPECT_EQ(dw::PlayerStat::hpLv(), 1);
}

}  // namespace
