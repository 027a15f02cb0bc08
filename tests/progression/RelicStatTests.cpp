/*
 * Exercises the relic table without the booted game: loading, level-ups, caps, box counts and what
 * the first levels reveal. A bare Runtime stands in for the game, and creating a RelicStat
 * component reads the saved keys, the tuning and the texts into static relic data that upgrades
 * then change and save. Whatever a test wants loaded must therefore exist before it calls
 * NewHolder(). The fixture clears that static data first, since it outlives both the component and
 * the runtime.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/progression/RelicShopManager.h"
#include "game/progression/RelicShopUIManager.h"
#include "game/progression/RelicStat.h"
#include "game/shell/LocalizationString.h"
#include "game/world/BalanceManager.h"

namespace {

using dw::GameTag;
using dw::Relic;
using dw::RelicStat;
using Type = GameTag::RelicType;

Relic& R(Type type) {
    return RelicStat::Get(type);
}

class Relics : public testing::Test {
protected:
    Relics() { RelicStat::ResetForNewRun(); }

    RelicStat& NewHolder() { return runtime.CreateObject("RelicStat").AddComponent<RelicStat>(); }
    std::optional<engine::PrefValue> Stored(std::string_view key) {
        return runtime.prefs().Get(key);
    }

    engine::Runtime runtime{{}};
};

TEST_F(Relics, AFreshInstallOwnsNothingAndPreviewsTheFirstLevel) {
    RelicStat& holder = NewHolder();
    EXPECT_EQ(RelicStat::instance.Get(), &holder);
    EXPECT_EQ(holder.GetRelicTypeCount(), 9);
    // The value shown for a relic not owned yet is that of its first level; TimeReward at index 6
    // and LargeSight at index 8 preview 0.
    const float firstLevel[9] = {2, 2, 5, 5, 2, 3, 0, 1, 0};
    float weights = 0;
    for (int i = 0; i < 9; ++i) {
        const Relic& relic = *RelicStat::relics()[i];
        EXPECT_EQ(relic.currentLevel, 0) << i;
        EXPECT_FALSE(relic.isHas) << i;
        EXPECT_FLOAT_EQ(relic.effectValue, firstLevel[i]) << i;
        EXPECT_EQ(relic.number(), i + 1);
        weights += relic.getchaRatio;
    }
    // The weights add up to the draw's range of 0 to 100; the small tolerance covers rounding in
    // the float sum.
    EXPECT_NEAR(weights, 100.0f, 1e-4f);
    EXPECT_FLOAT_EQ(R(Type::LargeSight).getchaRatio, 1.01f);
    EXPECT_EQ(R(Type::TimeReward).grade, Relic::Grade::Unique);
    EXPECT_EQ(R(Type::Critical).grade, Relic::Grade::Normal);
    EXPECT_EQ(RelicStat::relicBoxCount, 0);
    // Loading alone must not write: defaults stay out of the store.
    EXPECT_TRUE(runtime.prefs().All().empty());
}

TEST_F(Relics, BaseValuesComeFromTheSceneTuning) {
    auto& balance = runtime.CreateObject("BalanceManager").AddComponent<dw::BalanceManager>();
    balance.DefaultRelic4Value = 7;
    engine::PlayerPrefs::SetInt("Relic_Level4", 3);
    RelicStat& holder = NewHolder();
    EXPECT_FLOAT_EQ(R(Type::GoldEarning).effectValue, 21);
    // Read again at every level-up.
    balance.DefaultRelic4Value = 10;
    // The value is worked out afresh from the current base, not added to: level 3 gave 7 * 3 = 21,
    // and level 4 gives 10 * 4 = 40, where adding would give 31.
    ASSERT_TRUE(holder.Upgrade(static_cast<int>(Type::GoldEarning)));
    EXPECT_FLOAT_EQ(R(Type::GoldEarning).effectValue, 40);
}

TEST_F(Relics, SavedLevelsLoadWithTheirValuesAndTexts) {
    auto& texts = runtime.CreateObject("Texts").AddComponent<dw::LocalizationString>();
    texts.relic4Name = "Midas";
    texts.relic4Description = "More gold ";
    texts.relic7Description = "Idle reward";
    texts.relic9Description = "Sight ";
    engine::PlayerPrefs::SetInt("Relic_Level4", 3);
    engine::PlayerPrefs::SetInt("Relic_Level7", 2);
    engine::PlayerPrefs::SetInt("Relic_Level9", 2);
    engine::PlayerPrefs::SetInt("Relic_Level6", 14);  // above the cap: read as the cap
    engine::PlayerPrefs::SetInt("RelicBoxCount", 5);
    NewHolder();
    EXPECT_TRUE(R(Type::GoldEarning).isHas);
    EXPECT_EQ(R(Type::GoldEarning).currentLevel, 3);
    EXPECT_FLOAT_EQ(R(Type::GoldEarning).effectValue, 15);
    EXPECT_EQ(R(Type::GoldEarning).name, "Midas");
    // The text from the scene gets a coloured suffix whose {0} stays open; the info panel fills in
    // the value when it is shown.
    EXPECT_EQ(R(Type::GoldEarning).description, "More gold <color=green>+{0}%</color>");
    EXPECT_EQ(R(Type::TimeReward).currentLevel, 2);
    EXPECT_FLOAT_EQ(R(Type::TimeReward).effectValue, 0);
    EXPECT_EQ(R(Type::TimeReward).description, "Idle reward");
    EXPECT_FLOAT_EQ(R(Type::LargeSight).effectValue, 2);
    EXPECT_EQ(R(Type::LargeSight).description, "Sight <color=green>+{0}</color>");
    EXPECT_EQ(R(Type::Critical).currentLevel, 10);
    // Refused by the relic itself, since the saved 14 was cut to the cap and leaves no level to
    // gain.
    EXPECT_FALSE(R(Type::Critical).Upgrade());
    EXPECT_EQ(RelicStat::relicBoxCount, 5);
    EXPECT_FALSE(R(Type::MaxHpRising).isHas);
}

TEST_F(Relics, ALevelIsSavedUnderItsNumberedKeyAsAnInt) {
    RelicStat& holder = NewHolder();
    ASSERT_TRUE(holder.Upgrade(static_cast<int>(Type::Critical)));
    EXPECT_EQ(Stored("Relic_Level6"), engine::PrefValue(1));
    EXPECT_TRUE(R(Type::Critical).isHas);
    EXPECT_FLOAT_EQ(R(Type::Critical).effectValue, 3);
}

// A relic and its cap (-1: none).
struct Cap {
    Type type;
    int cap;
};

class EachRelicCap : public Relics, public testing::WithParamInterface<Cap> {};

TEST_P(EachRelicCap, LevelsRiseToTheCapAndThenAreRefused) {
    const Cap c = GetParam();
    RelicStat& holder = NewHolder();
    const int idx = static_cast<int>(c.type);
    // A relic without a cap is taken through 40 levels, twice the highest cap in the table, so a
    // limit borrowed from another relic would show.
    const int levels = c.cap == -1 ? 40 : c.cap;
    for (int l = 1; l <= levels; ++l) {
        ASSERT_TRUE(holder.Upgrade(idx)) << "level " << l;
    }
    Relic& relic = R(c.type);
    EXPECT_EQ(relic.maxLevel, c.cap);
    EXPECT_EQ(relic.currentLevel, levels);
    const std::string key = relic.LevelKey();
    EXPECT_EQ(Stored(key), engine::PrefValue(levels));
    if (c.cap != -1) {
        const float value = relic.effectValue;
        runtime.prefs().Set(key, 99);  // a refused level must not write
        EXPECT_FALSE(holder.Upgrade(idx));
        EXPECT_EQ(relic.currentLevel, levels);
        EXPECT_FLOAT_EQ(relic.effectValue, value);
        EXPECT_EQ(Stored(key), engine::PrefValue(99));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Relics, EachRelicCap,
    testing::Values(Cap{Type::MaxHpRising, -1}, Cap{Type::PowerUp, -1}, Cap{Type::WaterSpring, -1},
                    Cap{Type::GoldEarning, 20}, Cap{Type::Evasion, -1}, Cap{Type::Critical, 10},
                    Cap{Type::TimeReward, -1}, Cap{Type::HealPet, 20}, Cap{Type::LargeSight, 3}),
    [](const auto& caseInfo) { return std::string(GameTag::Name(caseInfo.param.type)); });

TEST_F(Relics, AnIndexOutsideTheTableIsRefused) {
    RelicStat& holder = NewHolder();
    engine::LogCapture log;
    // The table runs from 0 to 8, so 9 and -1 are the nearest indices outside it; each call
    // returns false and logs one error.
    EXPECT_FALSE(holder.Upgrade(9));
    EXPECT_FALSE(holder.Upgrade(-1));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(Relics, BoxCountsAddAndTakeAndSaveAtOnce) {
    RelicStat& holder = NewHolder();
    holder.PlusRelicBoxCount();
    EXPECT_EQ(Stored("RelicBoxCount"), engine::PrefValue(1));
    holder.PlusRelicBoxCount(1);
    EXPECT_EQ(Stored("RelicBoxCount"), engine::PrefValue(2));
    // Two boxes less three gives -1, and the store must follow the count below zero.
    holder.MinusRelicBoxCount();
    holder.MinusRelicBoxCount();
    holder.MinusRelicBoxCount();
    EXPECT_EQ(RelicStat::relicBoxCount, -1) << "the count has no floor";
    EXPECT_EQ(Stored("RelicBoxCount"), engine::PrefValue(-1));
    holder.PlusRelicBoxCount(std::numeric_limits<int>::max());
    // From -1 the large addition gives one below the int maximum; adding 5 more would overflow, so
    // the count stops at the maximum.
    holder.PlusRelicBoxCount(5);
    EXPECT_EQ(RelicStat::relicBoxCount, std::numeric_limits<int>::max());
}

TEST_F(Relics, WithoutAShopTheUniqueRelicsStillLevel) {
    RelicStat& holder = NewHolder();
    // No shop exists here, so an upgrade of these two relics has nothing to show and must still
    // succeed.
    ASSERT_FALSE(dw::RelicShopManager::instance);
    EXPECT_TRUE(holder.Upgrade(static_cast<int>(Type::TimeReward)));
    EXPECT_TRUE(holder.Upgrade(static_cast<int>(Type::HealPet)));
    EXPECT_TRUE(R(Type::TimeReward).isHas);
    EXPECT_TRUE(R(Type::HealPet).isHas);
    EXPECT_FLOAT_EQ(R(Type::HealPet).effectValue, 1);
}

class RelicsWithShop : public Relics {
protected:
    // The objects start hidden, so one found active later was shown by the shop. The shop manager
    // is created last, when the holder exists and the UI already holds its references.
    RelicsWithShop() {
        holder = &NewHolder();
        ui = &runtime.CreateObject("RelicShopUIManager").AddComponent<dw::RelicShopUIManager>();
        pet = &runtime.CreateObject("HealPet");
        button = &runtime.CreateObject("TimeRewardButton");
        reward = &runtime.CreateObject("TimeReward");
        ui->healPet = pet->ref();
        ui->timeRewardButton = button->ref();
        ui->timeReward = reward->ref();
        pet->SetActive(false);
        button->SetActive(false);
        reward->SetActive(false);
        runtime.CreateObject("RelicShopManager").AddComponent<dw::RelicShopManager>();
    }
    RelicStat* holder = nullptr;
    dw::RelicShopUIManager* ui = nullptr;
    engine::GameObject* pet = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* reward = nullptr;
};

TEST_F(RelicsWithShop, TheFirstTimeRewardLevelShowsTheIdleRewardAtOnce) {
    EXPECT_FALSE(button->activeSelf()) << "not owned: nothing shown at set-up";
    ASSERT_TRUE(holder->Upgrade(static_cast<int>(Type::TimeReward)));
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(reward->activeSelf());
    // Later levels only count.
    button->SetActive(false);
    // Hidden by hand above, so a second reveal would be seen; this upgrade must raise the level
    // and leave the button alone.
    ASSERT_TRUE(holder->Upgrade(static_cast<int>(Type::TimeReward)));
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(R(Type::TimeReward).currentLevel, 2);
    EXPECT_EQ(Stored("Relic_Level7"), engine::PrefValue(2));
}

TEST_F(RelicsWithShop, EveryAcceptedHealPetLevelShowsThePetAgain) {
    for (int l = 1; l <= 20; ++l) {
        // Hidden again before each level, because the pet, unlike the idle reward, must be shown
        // by all 20 levels and not just the first.
        pet->SetActive(false);
        ASSERT_TRUE(holder->Upgrade(static_cast<int>(Type::HealPet)));
        EXPECT_TRUE(pet->activeSelf()) << "level " << l;
    }
    pet->SetActive(false);
    EXPECT_FALSE(holder->Upgrade(static_cast<int>(Type::HealPet)));
    EXPECT_FALSE(pet->activeSelf()) << "a refused level shows nothing";
    // Still the value of level 20 at 1 a level; the refused one added nothing.
    EXPECT_FLOAT_EQ(R(Type::HealPet).effectValue, 20);
}

TEST_F(Relics, ALevelGainedThisRunSurvivesALaterLoadWithoutItsKey) {
    RelicStat& holder = NewHolder();
    ASSERT_TRUE(holder.Upgrade(static_cast<int>(Type::Evasion)));
    // With the key gone, the second holder finds nothing stored and must keep the level held in
    // the static relic data.
    runtime.prefs().DeleteKey("Relic_Level5");
    NewHolder();
    EXPECT_TRUE(R(Type::Evasion).isHas);
    EXPECT_EQ(R(Type::Evasion).currentLevel, 1);
}

}  // namespace
