/*
 * Plays the relic shop through the booted lobby: weighted draws, the panel, the info texts and
 * damaged saves. The tests seed PlayerPrefs, call Launch(), act through the shop manager, and then
 * compare up to three places that must agree: the static relic data, the labels and images of the
 * UI, and the stored keys. Seeding has to come before Launch(), because the saved values are read
 * during the boot. Relic indices run from 0 to 8, while the stored keys and sprite names count
 * from 1.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "game/progression/RelicShopManager.h"
#include "game/world/GameTag.h"
#include "tests/progression/RelicShopRig.h"

namespace {

using dw::GameTag;
using dw::RelicShopManager;
using dw::RelicStat;
using Type = GameTag::RelicType;

// Relic types double as indices into the relic table and the UI's arrays, so Evasion is 4 there
// and its key is Relic_Level5.
constexpr int Idx(Type type) {
    return static_cast<int>(type);
}

class RelicShop : public dw::testing::RelicShopRig {};

// --- The weighted draw --------------------------------------------------------

// A draw and the relic it must land on: the running sums of the weights are
// 22.33, 44.66, 66.99, 76.99, 86.99, 96.99, 97.99, 98.99 and 100, and a draw
// on a boundary goes to the lower relic.
struct DrawCase {
    double r;
    Type relic;
};

class RelicDraw : public RelicShop, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(RelicDraw, ABoxRaisesTheRelicWhoseWeightTheDrawFallsIn) {
    const DrawCase c = GetParam();
    engine::PlayerPrefs::SetInt("RelicBoxCount", 3);
    Launch();
    // Checks the choice by itself before the full draw, so a failure tells a wrong pick from a
    // wrong effect. The draw is narrowed to float here, and 22.33 must still count as the first
    // relic's boundary.
    EXPECT_EQ(RelicShopManager::PickRelic(static_cast<float>(c.r)), Idx(c.relic));
    DrawAt(c.r);
    EXPECT_EQ(runtime.random().scriptedLeft(), 0u);
    for (int i = 0; i < 9; ++i) {
        const bool drawn = i == Idx(c.relic);
        EXPECT_EQ(RelicAt(i).currentLevel, drawn ? 1 : 0) << i;
        EXPECT_EQ(Stored("Relic_Level" + std::to_string(i + 1)).has_value(), drawn) << i;
    }
    EXPECT_EQ(Stored(RelicAt(Idx(c.relic)).LevelKey()), engine::PrefValue(1));
    EXPECT_EQ(Stored("RelicBoxCount"), engine::PrefValue(2));
}

// Both sides of the first boundary are covered: 22.33 stays with MaxHpRising and 22.34 passes to
// PowerUp. The two ends, 0 and 100, must land on a relic too.
INSTANTIATE_TEST_SUITE_P(
    Weights, RelicDraw,
    ::testing::Values(DrawCase{0, Type::MaxHpRising}, DrawCase{22.33, Type::MaxHpRising},
                      DrawCase{22.34, Type::PowerUp}, DrawCase{44.6, Type::PowerUp},
                      DrawCase{50, Type::WaterSpring}, DrawCase{70, Type::GoldEarning},
                      DrawCase{80, Type::Evasion}, DrawCase{90, Type::Critical},
                      DrawCase{97.5, Type::TimeReward}, DrawCase{98.5, Type::HealPet},
                      DrawCase{99.5, Type::LargeSight}, DrawCase{100, Type::LargeSight}),
    [](const auto& caseInfo) {
        // The draw in hundredths: "At2233_MaxHpRising" for 22.33.
        const long hundredths = std::lround(caseInfo.param.r * 100);
        // Test names may hold no decimal point, and whole hundredths keep 22.33 and 22.34 apart as
        // At2233 and At2234.
        return "At" + std::to_string(hundredths) + "_" +
               std::string(GameTag::Name(caseInfo.param.relic));
    });

TEST_F(RelicShop, ADrawRecordsItselfShowsTheResultAndStartsTheBoxOpening) {
    engine::PlayerPrefs::SetInt("RelicBoxCount", 2);
    Launch();
    manager().OpenRelicShopPanel();
    EXPECT_TRUE(Shown(ui().noticeImage));
    EXPECT_EQ(TextOf(ui().relicBoxCountText), "2");
    EXPECT_FALSE(Shown(ui().gotchaEffect));
    // Drops the sounds of the boot and of opening the panel, so the counts below belong to the
    // draw.
    heard->Clear();

    DrawAt(80);  // Evasion
    const int evasion = Idx(Type::Evasion);
    EXPECT_EQ(heard->Count("ButtonClick"), 1);
    EXPECT_EQ(RelicAt(evasion).currentLevel, 1);
    EXPECT_TRUE(Shown(ui().currentLvTexts[evasion]));
    EXPECT_EQ(TextOf(ui().currentLvTexts[evasion]), "Lv:1");
    EXPECT_TRUE(Shown(ui().relicActiveImages[evasion]));
    EXPECT_EQ(RelicStat::relicBoxCount, 1);
    EXPECT_EQ(TextOf(ui().relicBoxCountText), "1");
    // The sprite name carries the relic's number, its index plus one: Evasion at index 4 shows
    // Relic5.
    EXPECT_EQ(ui().gotchaResultRelicImage->sprite(), "Relic5");
    EXPECT_EQ(TextOf(ui().gotchaResultRelicText), RelicAt(evasion).name);
    EXPECT_FALSE(RelicAt(evasion).name.empty());
    EXPECT_TRUE(Shown(ui().noticeImage)) << "a box is still waiting";
    EXPECT_EQ(manager().gotchaTryCount, 1);
    EXPECT_EQ(Stored("RelicGotchaCount"), engine::PrefValue(1));
    ASSERT_FALSE(analytics->events().empty());
    EXPECT_EQ(analytics->events().back().action, "_Relic");
    EXPECT_EQ(analytics->events().back().label, "_Gacha\"1\"");
    EXPECT_TRUE(Shown(ui().gotchaEffect)) << "the opening starts in the same frame";

    // The last box clears the notice mark.
    DrawAt(10);  // MaxHpRising
    EXPECT_EQ(RelicStat::relicBoxCount, 0);
    EXPECT_EQ(TextOf(ui().relicBoxCountText), "0");
    EXPECT_FALSE(Shown(ui().noticeImage));
    EXPECT_EQ(Stored("RelicBoxCount"), engine::PrefValue(0));
    EXPECT_EQ(Stored("RelicGotchaCount"), engine::PrefValue(2));
    EXPECT_EQ(ui().gotchaResultRelicImage->sprite(), "Relic1");
    EXPECT_EQ(analytics->events().back().label, "_Gacha\"2\"");

    // With no box left the press only clicks: no draw is even made.
    const std::size_t events = analytics->events().size();
    heard->Clear();
    DrawAt(10);
    // The scripted value is still waiting, which shows that the box count is checked before the
    // random source is asked.
    EXPECT_EQ(runtime.random().scriptedLeft(), 1u);
    EXPECT_EQ(heard->Count("ButtonClick"), 1);
    EXPECT_EQ(RelicAt(Idx(Type::MaxHpRising)).currentLevel, 1);
    EXPECT_EQ(RelicStat::relicBoxCount, 0);
    EXPECT_EQ(Stored("RelicGotchaCount"), engine::PrefValue(2));
    EXPECT_EQ(analytics->events().size(), events);
}

TEST_F(RelicShop, ADrawOnARelicAtItsCapKeepsTheBoxAndRecordsNothing) {
    engine::PlayerPrefs::SetInt("RelicBoxCount", 1);
    engine::PlayerPrefs::SetInt("Relic_Level6", 10);  // Critical at its cap
    Launch();
    manager().OpenRelicShopPanel();
    // A draw of 90 falls between 86.99 and 96.99, which is Critical. The level is refused, and the
    // box, the draw count and the opening effect must all depend on that refusal.
    DrawAt(90);
    EXPECT_EQ(RelicAt(Idx(Type::Critical)).currentLevel, 10);
    EXPECT_EQ(Stored("Relic_Level6"), engine::PrefValue(10));
    EXPECT_EQ(RelicStat::relicBoxCount, 1);
    EXPECT_EQ(Stored("RelicBoxCount"), engine::PrefValue(1));
    EXPECT_FALSE(Stored("RelicGotchaCount").has_value());
    EXPECT_EQ(manager().gotchaTryCount, 0);
    EXPECT_TRUE(Shown(ui().noticeImage));
    EXPECT_FALSE(Shown(ui().gotchaEffect)) << "no result of its own to show";
    EXPECT_EQ(TextOf(ui().currentLvTexts[Idx(Type::Critical)]), "Lv:Max");
}

TEST_F(RelicShop, WhileATutorialRunsEveryDrawRaisesTheSightRelic) {
    engine::PlayerPrefs::SetInt("RelicBoxCount", 3);
    Launch();
    // Switched on after the launch, so the boot itself runs outside the tutorial. By weight these
    // draws would give MaxHpRising, WaterSpring and LargeSight; three boxes also take LargeSight
    // just to its cap of 3, so none is refused.
    dw::TutorialManager::isOn = true;
    for (const double r : {0.0, 50.0, 100.0}) {
        DrawAt(r);
    }
    EXPECT_EQ(RelicAt(Idx(Type::LargeSight)).currentLevel, 3);
    EXPECT_EQ(RelicAt(Idx(Type::MaxHpRising)).currentLevel, 0);
    EXPECT_EQ(RelicStat::relicBoxCount, 0);
}

TEST_F(RelicShop, TheFirstDrawOfTheUniqueRelicsShowsTheIdleRewardAndThePetAtOnce) {
    engine::PlayerPrefs::SetInt("RelicBoxCount", 2);
    Launch();
    EXPECT_FALSE(Shown(ui().timeRewardButton));
    EXPECT_FALSE(Shown(ui().healPet));
    // 97.5 lies in the TimeReward band from 96.99 to 97.99, and 98.5 below in the HealPet band up
    // to 98.99. The pet must stay hidden after the first draw, since each relic reveals its own
    // object.
    DrawAt(97.5);
    EXPECT_TRUE(Shown(ui().timeRewardButton));
    EXPECT_FALSE(Shown(ui().healPet));
    DrawAt(98.5);
    EXPECT_TRUE(Shown(ui().healPet));

    // The next lobby shows both from its set-up.
    runtime.LoadScene(1);
    runtime.RunFrames(2);
    // ui() looks the instance up again, so these checks see the newly loaded lobby, where no draw
    // has run to reveal anything.
    EXPECT_TRUE(Shown(ui().timeRewardButton));
    EXPECT_TRUE(Shown(ui().healPet));
}

// --- The panel ------------------------------------------------------------------

TEST_F(RelicShop, OpeningThePanelShowsTheOwnedRelicsWithTheirLevels) {
    engine::PlayerPrefs::SetInt("RelicBoxCount", 4);
    engine::PlayerPrefs::SetInt("Relic_Level1", 250);  // no cap
    engine::PlayerPrefs::SetInt("Relic_Level4", 20);   // GoldEarning at its cap
    engine::PlayerPrefs::SetInt("Relic_Level9", 2);
    Launch();
    EXPECT_FALSE(Shown(ui().relicShopPanel));
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(ui().relicActiveImages[i]->activeSelf()) << "hidden at set-up: " << i;
    }
    heard->Clear();
    manager().OpenRelicShopPanel();
    EXPECT_TRUE(Shown(ui().relicShopPanel));
    EXPECT_EQ(heard->Count("PopUp"), 1);
    EXPECT_EQ(TextOf(ui().relicBoxCountText), "4");
    // One label for each relic by index; an empty one stands for a relic not owned, whose label
    // and image must stay hidden.
    const std::vector<std::string> labels = {"Lv:250", "", "", "Lv:Max", "", "", "", "", "Lv:2"};
    for (int i = 0; i < 9; ++i) {
        const bool owned = !labels[i].empty();
        EXPECT_EQ(Shown(ui().currentLvTexts[i]), owned) << i;
        EXPECT_EQ(ui().relicActiveImages[i]->activeSelf(), owned) << i;
        if (owned) {
            EXPECT_EQ(TextOf(ui().currentLvTexts[i]), labels[i]) << i;
        }
    }

    heard->Clear();
    manager().CloseRelicShopPanel();
    EXPECT_EQ(heard->Count("PopUpX"), 1);
    runtime.RunSeconds(0.5);
    EXPECT_FALSE(Shown(ui().relicShopPanel));
}

TEST_F(RelicShop, TheButtonsShowTheirHeldLooks) {
    Launch();
    manager().ChangeGotchaButton(true);
    EXPECT_EQ(ui().upgradeButtonImage->sprite(), ui().upgradeButtonSprites[0]);
    EXPECT_FLOAT_EQ(ui().upgradeButtonDecoTr->localPosition().y, -1);
    const float x = ui().upgradeButtonDecoTr->localPosition().x;
    manager().ChangeGotchaButton(false);
    EXPECT_EQ(ui().upgradeButtonImage->sprite(), ui().upgradeButtonSprites[1]);
    EXPECT_FLOAT_EQ(ui().upgradeButtonDecoTr->localPosition().y, 0);
    EXPECT_FLOAT_EQ(ui().upgradeButtonDecoTr->localPosition().x, x);
    manager().ChangeQuitButton(true);
    EXPECT_EQ(ui().quitButtonImage->sprite(), ui().quitButtonSprites[0]);
    manager().ChangeQuitButton(false);
    EXPECT_EQ(ui().quitButtonImage->sprite(), ui().quitButtonSprites[1]);
    // Without this, the sprite checks above would also pass for one picture used in both states.
    EXPECT_NE(ui().quitButtonSprites[0], ui().quitButtonSprites[1]);
}

// The info panel of a relic: its background by the relic's column, its
// height by its row, and its text.
struct InfoCase {
    Type relic;
    // The index modulo 3: Critical at index 5 is in column 2.
    int background;
    // Starts at 150 and drops by 300 a row: LargeSight at index 8 is in row 2, so 150 - 600 =
    // -450.
    float y;
};

class RelicInfo : public RelicShop, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(RelicInfo, ThePanelSitsUnderTheRelicsRowWithItsColumnsBackground) {
    const InfoCase c = GetParam();
    Launch();
    manager().OpenRelicShopPanel();
    manager().OpenRelicDataPanel(Idx(c.relic));
    ASSERT_TRUE(Shown(ui().relicDataPanel));
    EXPECT_EQ(ui().relicDataSr->sprite(), ui().relicDataPanelSprites[c.background]);
    EXPECT_FLOAT_EQ(ui().relicDataPanel->transform().localPosition().y, c.y);
    EXPECT_FLOAT_EQ(ui().relicDataPanel->transform().localPosition().x, 0);
    EXPECT_EQ(TextOf(ui().relicNameText), RelicAt(Idx(c.relic)).name);

    manager().CloseRelicDataPanel();
    EXPECT_FALSE(Shown(ui().relicDataPanel));
    // Closing puts back the first relic's look, background 0 at height 150, whichever relic was
    // shown.
    EXPECT_EQ(ui().relicDataSr->sprite(), ui().relicDataPanelSprites[0]);
    EXPECT_FLOAT_EQ(ui().relicDataPanel->transform().localPosition().y, 150);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, RelicInfo,
    ::testing::Values(InfoCase{Type::MaxHpRising, 0, 150}, InfoCase{Type::WaterSpring, 2, 150},
                      InfoCase{Type::Evasion, 1, -150}, InfoCase{Type::Critical, 2, -150},
                      InfoCase{Type::TimeReward, 0, -450}, InfoCase{Type::LargeSight, 2, -450}),
    [](const auto& caseInfo) { return std::string(GameTag::Name(caseInfo.param.relic)); });

TEST_F(RelicShop, TheInfoTextFillsInTheRelicsValue) {
    engine::PlayerPrefs::SetInt("Relic_Level4", 3);
    Launch();
    struct Expect {
        Type relic;
        std::string suffix;
    };
    // Owned at level 3 (base 5), never drawn (the first level's value, 0 for
    // the sight relic), and the idle reward's bare text.
    for (const Expect& e : {Expect{Type::GoldEarning, "<color=green>+15%</color>"},
                            Expect{Type::MaxHpRising, "<color=green>+2%</color>"},
                            Expect{Type::LargeSight, "<color=green>+0</color>"}}) {
        manager().OpenRelicDataPanel(Idx(e.relic));
        const std::string text = TextOf(ui().descriptionText);
        // Guards the subtraction below: on a shorter text it would wrap around as an unsigned
        // number, and substr would throw.
        ASSERT_GE(text.size(), e.suffix.size());
        EXPECT_EQ(text.substr(text.size() - e.suffix.size()), e.suffix) << text;
    }
    manager().OpenRelicDataPanel(Idx(Type::TimeReward));
    EXPECT_EQ(TextOf(ui().descriptionText), RelicAt(Idx(Type::TimeReward)).description);
}

TEST_F(RelicShop, ABraceInATranslatedTextPrintsAsItselfAndFloatsIgnoreTheLocale) {
    Launch();
    dw::Relic& relic = RelicAt(Idx(Type::WaterSpring));
    // Just the exact placeholder {0} is filled in. In {{0}} the outer braces stay and the inner
    // part becomes 2.5, giving {2.5}; {1}, {x} and the lone brace at the end pass through
    // unchanged.
    relic.description = "{1} {x} {{0}} {0}% <color=green>+{0}</color> {";
    relic.effectValue = 2.5f;
    // A host whose numbers use a decimal comma, where one is installed.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Takes the first locale the host has. With none of them installed the loop changes nothing,
    // and the text must come out the same.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    manager().OpenRelicDataPanel(Idx(Type::WaterSpring));
    // The locale belongs to the whole process, so it is put back before the checks and before
    // other tests run. The old name was copied into a string because a later setlocale call may
    // overwrite the returned buffer.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(TextOf(ui().descriptionText), "{1} {x} {2.5} 2.5% <color=green>+2.5</color> {");

    relic.effectValue = 15;
    relic.description = "+{0}";
    manager().OpenRelicDataPanel(Idx(Type::WaterSpring));
    EXPECT_EQ(TextOf(ui().descriptionText), "+15");
}

// --- Damaged saves ----------------------------------------------------------------

TEST_F(RelicShop, DamagedSavedValuesReadAsTheNearestValidOnesAndTheShopDrawsOn) {
    engine::PlayerPrefs::SetInt("RelicBoxCount", -5);
    engine::PlayerPrefs::SetInt("Relic_Level6", 14);  // Critical above its cap of 10
    engine::PlayerPrefs::SetInt("Relic_Level1", -3);
    // A value of the wrong type: text where a number is expected reads as a count of 0.
    engine::PlayerPrefs::SetString("RelicGotchaCount", "many");
    engine::LogCapture log;
    Launch();
    EXPECT_EQ(RelicStat::relicBoxCount, 0);
    EXPECT_EQ(RelicAt(Idx(Type::Critical)).currentLevel, 10);
    // The value follows the corrected level: 10 levels of 3 give 30, where the stored 14 would
    // have given 42.
    EXPECT_FLOAT_EQ(RelicAt(Idx(Type::Critical)).effectValue, 30);
    EXPECT_FALSE(RelicAt(Idx(Type::MaxHpRising)).isHas) << "no level below the first";
    EXPECT_EQ(RelicAt(Idx(Type::MaxHpRising)).currentLevel, 0);
    EXPECT_EQ(manager().gotchaTryCount, 0);
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 4);
    EXPECT_FALSE(Shown(ui().noticeImage));

    manager().OpenRelicShopPanel();
    EXPECT_EQ(TextOf(ui().relicBoxCountText), "0");
    EXPECT_EQ(TextOf(ui().currentLvTexts[Idx(Type::Critical)]), "Lv:Max");
    RelicStat::instance->PlusRelicBoxCount();
    DrawAt(10);
    EXPECT_EQ(RelicAt(Idx(Type::MaxHpRising)).currentLevel, 1);
    // The first good level replaces the stored -3, counted from 0 rather than from the damaged
    // value.
    EXPECT_EQ(Stored("Relic_Level1"), engine::PrefValue(1));
    EXPECT_EQ(Stored("RelicGotchaCount"), engine::PrefValue(1));
    EXPECT_EQ(Stored("RelicBoxCount"), engine::PrefValue(0));
}

TEST_F(RelicShop, ANegativeDrawCountStartsAgainFromZero) {
    engine::PlayerPrefs::SetInt("RelicGotchaCount", -7);
    engine::PlayerPrefs::SetInt("RelicBoxCount", 1);
    Launch();
    EXPECT_EQ(manager().gotchaTryCount, 0);
    // The count goes from the corrected 0 to 1; carrying on from the stored value would have
    // written -6.
    DrawAt(30);
    EXPECT_EQ(Stored("RelicGotchaCount"), engine::PrefValue(1));
}

}  // namespace
