/*
 * Drives the end-of-run panel through a simulated scene: a rig records a take, fixes the next
 * random draw, opens the panel, and the tests read labels, totals, analytics events and the active
 * scene back. The multiplier choice is also checked alone as a static function, without a scene.
 * The order in the scene tests matters: take and draw are set before OpenResultPanel, because
 * opening fixes the multiplier, and frames or seconds are then run by hand so that count-ups,
 * videos and fades can advance. Inventory totals are static, so payments are measured as a
 * difference from a value read after the take.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "game/hero/PlayerHeath.h"
#include "game/progression/Inventory.h"
#include "game/services/AdManager.h"
#include "game/services/MopubCommunicator.h"
#include "game/shell/FadeCanvas.h"
#include "game/world/BalanceManager.h"
#include "game/world/ResultManager.h"
#include "game/world/ResultUIManager.h"
#include "game/world/StageManager.h"
#include "tests/world/ResultSceneRig.h"

namespace {

using dw::GameTag;
using dw::ResultManager;
using dw::ResultUIManager;
using dw::testing::ResultSceneRig;

std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label.Get() != nullptr ? label.Get()->text() : std::string("<none>");
}

// --- The multiplier draw --------------------------------------------------

struct DrawCase {
    // Weights of the multipliers 2, 3, 4 in that order: index i stands for multiplier i + 2.
    std::vector<float> ratios;
    // The draw, on the same scale as the running sums of the ratios.
    float r;
    int multiple;
};

class MultiplierDraw : public ::testing::TestWithParam<DrawCase> {};

// Calls the static function directly, so a failure here points at the choice itself and not at the
// tuning or the panel.
TEST_P(MultiplierDraw, TheFirstRunningSumToReachTheDrawDecides) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(ResultManager::MultipleFor(c.r, c.ratios), c.multiple);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, MultiplierDraw,
                         ::testing::Values(DrawCase{{50, 30, 20}, 0, 2},   // the lowest draw
                                           DrawCase{{50, 30, 20}, 50, 2},  // equal to the first sum
                                           DrawCase{{50, 30, 20}, 50.1f, 3},  // just past it
                                           DrawCase{{50, 30, 20}, 80, 3},
                                           DrawCase{{50, 30, 20}, 100, 4},  // the highest draw
                                           DrawCase{{10, 10, 10}, 95, 4},   // no sum reaches it
                                           DrawCase{{0, 0, 0}, 0, 2},  // a zero sum still reaches 0
                                           DrawCase{{}, 10, 2}));      // no table: the first index

// --- The panel in its scene -----------------------------------------------

class ResultPanel : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every TEST_F here starts with its own rig
    // and a panel not yet opened.
    ResultSceneRig rig;
};

// Before any opening the multiplier is 1, a value that none of the draws in these tests gives, so
// it also marks that nothing has been drawn.
TEST_F(ResultPanel, RestsClosedUntilTheRunEnds) {
    ASSERT_EQ(rig.rt.activeScene().buildIndex, ResultSceneRig::kGame);
    ASSERT_NE(ResultManager::instance.Get(), nullptr);
    EXPECT_FALSE(rig.ui().IsResultPanelOpened());
    EXPECT_EQ(rig.result().multipleValue, 1);
    EXPECT_FALSE(rig.result().isMoreRewardDone);
}

struct LayoutCase {
    const char* name;
    int gold;
    int diamond;
    // Ruby to opal, so entry j here is panel kind j + 2: the 9 in the last place of OnlyOpal shows
    // up as kind 6.
    std::array<int, 5> jewels;
    // The shown kinds' group indexes (gold, diamond, ruby ... opal), in
    // panel order; each takes the next position.
    std::vector<int> shown;
};

// Holds no rig, unlike ResultPanel; the parameterised tests build theirs in the body, where some
// pass options taken from the case.
class ResultLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ResultLayout, ShownKindsFillThePositionsFromTheLeft) {
    const LayoutCase& c = GetParam();
    ResultSceneRig rig;
    rig.Take(c.gold, c.diamond, c.jewels);
    rig.result().OpenResultPanel(false);
    ASSERT_TRUE(rig.ui().IsResultPanelOpened());

    // Counts the groups shown so far and indexes both the expected kinds and the positions. For
    // GoldAndRuby, kind 0 takes position 0, kind 1 is skipped without using up a place, and kind 2
    // takes position 1.
    std::size_t next = 0;
    for (int kind = 0; kind < ResultUIManager::kMoneyKinds; ++kind) {
        const engine::RectTransform* group = rig.ui().moneyRts[kind].Get();
        ASSERT_NE(group, nullptr);
        // The size check comes first because next equals the size once the last shown kind is
        // matched; the remaining kinds must then be inactive. The expected list has to be
        // ascending, or a kind already passed would never match.
        const bool expected = next < c.shown.size() && c.shown[next] == kind;
        EXPECT_EQ(group->gameObject().activeSelf(), expected) << "kind " << kind;
        if (expected) {
            const engine::Vec2 at = group->anchoredPosition();
            const engine::Vec2 want = rig.ui().moneyPositions[next];
            EXPECT_FLOAT_EQ(at.x, want.x) << "kind " << kind;
            EXPECT_FLOAT_EQ(at.y, want.y) << "kind " << kind;
            ++next;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Takes, ResultLayout,
    ::testing::Values(LayoutCase{"GoldAndRuby", 120, 0, {3, 0, 0, 0, 0}, {0, 2}},
                      LayoutCase{"Nothing", 0, 0, {0, 0, 0, 0, 0}, {}},
                      LayoutCase{"OnlyOpal", 0, 0, {0, 0, 0, 0, 9}, {6}},
                      LayoutCase{"AllSeven", 5, 1, {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Needs no scene: the positions are already there on a default-constructed manager. The seventh
// shares the first one's x and must lie below y = 6.
TEST(ResultPositions, TheSixGivenStayAndTheSeventhStartsARowBelow) {
    const ResultUIManager ui;
    const std::array<engine::Vec2, 6> given{
        {{-67.5f, 36}, {-42.5f, 36}, {-15, 36}, {12.5f, 36}, {40, 36}, {67.5f, 36}}};
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_FLOAT_EQ(ui.moneyPositions[i].x, given[i].x);
        EXPECT_FLOAT_EQ(ui.moneyPositions[i].y, given[i].y);
    }
    EXPECT_FLOAT_EQ(ui.moneyPositions[6].x, -67.5f);
    EXPECT_LT(ui.moneyPositions[6].y, 36 - 30) << "clear of the first row's groups";
}

// A time scale of 0 is set before opening, so the count-up can reach its end only if it does not
// depend on scaled time.
TEST_F(ResultPanel, CountUpsEndOnTheTakeAfterTwentyFivePassesEvenWhilePaused) {
    rig.Take(120, 7, {0, 0, 3, 0, 0});
    rig.rt.clock().SetTimeScale(0);
    rig.result().OpenResultPanel(false);
    EXPECT_EQ(TextOf(rig.ui().goldText), "0") << "nothing is written before the first pass";
    // Each pass adds 2 x 0.02 to the fraction: 24 passes reach 0.96.
    rig.rt.RunFrames(24);
    // Counts are cut, not rounded: at 0.96, 120 gives 115.2 and shows 115, 7 gives 6.72 and shows
    // 6, and 3 gives 2.88 and shows 2.
    EXPECT_EQ(TextOf(rig.ui().goldText), "115");
    EXPECT_EQ(TextOf(rig.ui().diamondText), "6");
    EXPECT_EQ(TextOf(rig.ui().jewerlyText[2]), "2");
    rig.rt.RunFrames(1);
    EXPECT_EQ(TextOf(rig.ui().goldText), "120");
    EXPECT_EQ(TextOf(rig.ui().diamondText), "7");
    EXPECT_EQ(TextOf(rig.ui().jewerlyText[2]), "3");
    // Further frames must not carry the number past the take.
    rig.rt.RunFrames(10);
    EXPECT_EQ(TextOf(rig.ui().goldText), "120");
}

struct PlateCase {
    const char* name;
    bool isClear;
    // The highest unlocked stage and the plates taken in it; stage 1 (two
    // plates) is the one played.
    int latestStage;
    int platesTaken;
    const char* text;
};

class PlateText : public ::testing::TestWithParam<PlateCase> {};

// The stage values are set through static calls, so they are put back to 1 and 1 at the end. The
// check in between is an EXPECT, which does not leave the test on failure; an ASSERT there would
// skip the reset.
TEST_P(PlateText, ShowsClearOrThePlatesOfTheHighestStageOverTheMap) {
    const PlateCase& c = GetParam();
    ResultSceneRig rig;
    dw::StageManager::SetLatestStage(c.latestStage);
    dw::StageManager::SetCurrentStonePlateCount(c.platesTaken);
    rig.result().OpenResultPanel(c.isClear);
    EXPECT_EQ(TextOf(rig.ui().stonePlateCountText), c.text);
    dw::StageManager::SetLatestStage(1);
    dw::StageManager::SetCurrentStonePlateCount(1);
}

// The first number is the plates taken, the second the played map's total. A cleared run shows the
// word whatever the counts are.
INSTANTIATE_TEST_SUITE_P(Ends, PlateText,
                         ::testing::Values(PlateCase{"Cleared", true, 1, 1, "Clear"},
                                           PlateCase{"NotCleared", false, 1, 1, "1/2"},
                                           // Stage 3 needs three plates; the replayed map's two
                                           // are the total shown.
                                           PlateCase{"ReplayedBelowTheHighest", false, 3, 1, "1/2"},
                                           PlateCase{"ReplayedWithNoneTaken", false, 3, 0, "0/2"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct PanelDrawCase {
    const char* name;
    double r;
    int multiple;
};

class PanelDraw : public ::testing::TestWithParam<PanelDrawCase> {};

// The draw is a float over the closed range 0..100: a fraction past a
// running sum moves to the next multiplier and 100 itself can be drawn.
TEST_P(PanelDraw, OpeningDrawsTheMultiplierFromTheTuning) {
    const PanelDrawCase& c = GetParam();
    ResultSceneRig rig;
    // Written to the live tuning object before opening, since the panel draws while it opens. This
    // covers the path from tuning to label, which MultiplierDraw leaves out.
    dw::BalanceManager::instance.Get()->moreRewardRatios = {50, 30, 20};
    rig.NextDraw(c.r);
    rig.result().OpenResultPanel(false);
    EXPECT_EQ(rig.result().multipleValue, c.multiple);
    EXPECT_EQ(TextOf(rig.ui().adMutipleCountText), "x" + std::to_string(c.multiple));
}

INSTANTIATE_TEST_SUITE_P(Draws, PanelDraw,
                         ::testing::Values(PanelDrawCase{"Lowest", 0, 2},
                                           PanelDrawCase{"OnTheFirstSum", 50, 2},
                                           PanelDrawCase{"JustPastTheFirstSum", 50.1, 3},
                                           PanelDrawCase{"OnTheSecondSum", 80, 3},
                                           PanelDrawCase{"Highest", 100, 4}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ResultPanel, TheHerosDeathOpensItNotCleared) {
    // The hero is added to the running scene and given one frame before its death callback is
    // called by hand; no animation has to play.
    auto& hero = rig.rt.CreateObject("Hero").AddComponent<dw::PlayerHeath>();
    rig.rt.RunFrames(1);
    // The end of the "Dead" animation calls this.
    hero.DoThingsAfterDie();
    ASSERT_TRUE(rig.ui().IsResultPanelOpened());
    EXPECT_EQ(TextOf(rig.ui().stonePlateCountText), "1/2");
    // Three seconds pass without a button press to show that the panel waits for the player.
    rig.rt.RunSeconds(3);
    EXPECT_EQ(rig.rt.activeScene().buildIndex, ResultSceneRig::kGame) << "no way home by itself";
}

// The second call differs in both the clear flag and the prepared draw, so a reopening that
// changed either would show up in the texts or the multiplier.
TEST_F(ResultPanel, TheFirstOpeningDecidesAndLaterOnesChangeNothing) {
    rig.NextDraw(70);  // x3
    rig.result().OpenResultPanel(true);
    EXPECT_EQ(TextOf(rig.ui().adMutipleCountText), "x3");
    rig.NextDraw(95);  // x4, were it drawn
    rig.result().OpenResultPanel(false);
    EXPECT_EQ(TextOf(rig.ui().stonePlateCountText), "Clear");
    EXPECT_EQ(rig.result().multipleValue, 3);
    EXPECT_EQ(TextOf(rig.ui().adMutipleCountText), "x3");
}

// The totals are read after the take, so x3 must add only the two further shares: 2 x 120 = 240
// gold and 2 x 3 = 6 rubies. The run's own wallet ends on the full product, 360 and 9.
TEST_F(ResultPanel, TheMultiplierPaysOnceHoweverOftenItIsReported) {
    rig.Take(120, 0, {3, 0, 0, 0, 0});
    const int gold = dw::Inventory::totalMoney[0];
    const int ruby = dw::Inventory::totalJewerly[0];
    rig.NextDraw(70);  // x3
    rig.result().OpenResultPanel(false);
    // Lets the opening count-up, which needs 25 passes, finish before the payment changes the
    // amounts.
    rig.rt.RunFrames(30);

    for (int report = 0; report < 3; ++report) {
        rig.result().GetGameRewardOverDouble();
    }
    EXPECT_TRUE(rig.result().isMoreRewardDone);
    EXPECT_EQ(dw::Inventory::totalMoney[0], gold + 240);
    EXPECT_EQ(dw::Inventory::totalJewerly[0], ruby + 6);
    // The new total must also be in the stored preferences, not just in memory.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalGold"), gold + 240);
    EXPECT_EQ(rig.wallet().currentMoney[0], 360);
    EXPECT_EQ(rig.wallet().currentJewerly[0], 9);
    // Three reports leave one analytics event, so the guard covers the event as well as the money.
    EXPECT_EQ(rig.ResultEvents(), 1);
    ASSERT_EQ(rig.analytics->events().back().label, "_Result*\"3\"");
    // The payment counts the labels up again, which takes another 25 passes to land on the new
    // amounts.
    rig.rt.RunFrames(25);
    EXPECT_EQ(TextOf(rig.ui().goldText), "360");
    EXPECT_EQ(TextOf(rig.ui().jewerlyText[0]), "9");
    EXPECT_EQ(TextOf(rig.ui().diamondText), "0") << "a kind not taken counts from 0 to 0";
    EXPECT_FALSE(rig.ui().adButton.Get()->interactable());

    // Pressed anyway, the button only clicks: no video, no payment.
    rig.result().ShowAd();
    // One frame gives a wrongly requested video the chance to appear before its absence is
    // checked.
    rig.rt.RunFrames(1);
    EXPECT_FALSE(rig.network->isShowing());
    EXPECT_EQ(dw::Inventory::totalMoney[0], gold + 240);
}

// Pressing moves the button in y and swaps to sprite 0; releasing returns y to 0 and sprite 1. The
// x is read beforehand because the move must leave it alone.
TEST_F(ResultPanel, TheHeldMultiplierButtonDropsAndComesBack) {
    engine::Transform& button = rig.ui().adButtonRt.Get()->transform();
    const float x = button.localPosition().x;
    rig.result().ChangeAdButton(true);
    EXPECT_FLOAT_EQ(button.localPosition().y, ResultManager::kAdButtonPressedY);
    EXPECT_FLOAT_EQ(button.localPosition().x, x);
    EXPECT_EQ(rig.ui().adButtonImage.Get()->sprite(), rig.ui().adButtonSprites[0]);
    rig.result().ChangeAdButton(false);
    EXPECT_FLOAT_EQ(button.localPosition().y, 0);
    EXPECT_EQ(rig.ui().adButtonImage.Get()->sprite(), rig.ui().adButtonSprites[1]);
}

// --- The multiplier's video through the ad facade ---------------------------

enum class Outcome { Fill, NoFill, ClosedEarly };

struct VideoCase {
    const char* name;
    Outcome outcome;
    bool paid;
    // Whether the player is told that no video came. Closing a video early gives neither payment
    // nor notice.
    bool notice;
};

class MultiplierVideo : public ::testing::TestWithParam<VideoCase> {};

TEST_P(MultiplierVideo, PaysOnlyForAWatchedVideo) {
    const VideoCase& c = GetParam();
    // The rig needs the fill setting when it is built, so the outcome is partly decided here;
    // ClosedEarly starts as a normal fill and is cut short below.
    ResultSceneRig rig({.rewardedFill = c.outcome != Outcome::NoFill});
    rig.Take(50, 2, {0, 0, 0, 0, 0});
    const int gold = dw::Inventory::totalMoney[0];
    rig.NextDraw(10);  // x2
    rig.result().OpenResultPanel(false);

    rig.result().ShowAd();
    rig.rt.RunFrames(1);
    EXPECT_EQ(rig.network->isShowing(), c.outcome != Outcome::NoFill);
    if (c.outcome == Outcome::ClosedEarly) {
        rig.rt.RunSeconds(2);
        rig.network->CloseEarly();
    }
    EXPECT_EQ(rig.ActiveNotices(), c.notice ? 1 : 0);
    // Runs past a full video's length, so a watched one has paid by now and an unpaid outcome has
    // had the same time to pay by mistake.
    rig.rt.RunSeconds(ResultSceneRig::kShow + 0.5);
    EXPECT_FALSE(rig.network->isShowing());
    EXPECT_EQ(rig.result().isMoreRewardDone, c.paid);
    // At x2 the extra share equals the take, so 50 gold adds 50.
    EXPECT_EQ(dw::Inventory::totalMoney[0], gold + (c.paid ? 50 : 0));
    EXPECT_EQ(rig.ResultEvents(), c.paid ? 1 : 0);
    EXPECT_EQ(rig.ui().adButton.Get()->interactable(), !c.paid) << "usable until paid";
    // Whatever the outcome, the game clock must be back at normal speed afterwards.
    EXPECT_EQ(rig.rt.clock().timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, MultiplierVideo,
                         ::testing::Values(VideoCase{"Fill", Outcome::Fill, true, false},
                                           VideoCase{"NoFill", Outcome::NoFill, false, true},
                                           VideoCase{"ClosedEarly", Outcome::ClosedEarly, false,
                                                     false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Differs from the repeated direct reports above: here the second reward comes from a real second
// video, requested through the ad facade for another purpose.
TEST_F(ResultPanel, ASecondRewardReportAfterThePaymentPaysNothing) {
    rig.Take(50, 0, {0, 0, 0, 0, 0});
    const int gold = dw::Inventory::totalMoney[0];
    rig.NextDraw(10);  // x2
    rig.result().OpenResultPanel(false);
    rig.result().ShowAd();
    // The wait includes the load time as well as the show, so another video can be ready for the
    // next request.
    rig.rt.RunSeconds(ResultSceneRig::kShow + ResultSceneRig::kLoad + 0.5);
    ASSERT_TRUE(rig.result().isMoreRewardDone);
    // Another video's reward reaches the same panel.
    dw::AdManager::instance.Get()->ShowPlayRewardRv();
    rig.rt.RunSeconds(ResultSceneRig::kShow + 0.5);
    // Two watched videos prove that the second one ran to its reward; without this the unchanged
    // gold would prove nothing.
    EXPECT_EQ(rig.Attributed("Dunewarden_ADS_Watch_RV"), 2);
    EXPECT_EQ(dw::Inventory::totalMoney[0], gold + 50);
    EXPECT_EQ(rig.ResultEvents(), 1);
}

// --- Leaving the panel --------------------------------------------------------

struct LeaveCase {
    const char* name;
    bool retry;
    bool noAds;
};

class LeavingTheResult : public ::testing::TestWithParam<LeaveCase> {};

// The multiplier is settled first, by video or at once, so that an ad on screen after leaving can
// be told apart as the interstitial.
TEST_P(LeavingTheResult, ChangesSceneAndAsksForTheInterstitialUnlessAdsWereBoughtOff) {
    const LeaveCase& c = GetParam();
    ResultSceneRig rig({.noAds = c.noAds});
    ASSERT_EQ(dw::AdManager::IsNoAds(), c.noAds);
    rig.Take(40, 0, {0, 0, 0, 0, 0});
    const int gold = dw::Inventory::totalMoney[0];
    rig.NextDraw(10);  // x2
    rig.result().OpenResultPanel(false);

    // With ads bought off the multiplier pays at once.
    rig.result().ShowAd();
    rig.rt.RunFrames(1);
    EXPECT_EQ(rig.result().isMoreRewardDone, c.noAds);
    // With ads on, the rewarded video has to finish before leaving, or it would still be showing
    // when the interstitial is checked. Both ways then pay the same: 40 gold at x2 adds 40.
    if (!c.noAds) {
        rig.rt.RunSeconds(ResultSceneRig::kShow + 0.5);
    }
    EXPECT_EQ(dw::Inventory::totalMoney[0], gold + 40);

    if (c.retry) {
        rig.result().RetryGame();
    } else {
        rig.result().GoToLoby();
    }
    // Checked one frame after the button, while the interstitial is still up; the scene is
    // examined only after the longer wait.
    rig.rt.RunFrames(1);
    EXPECT_EQ(rig.network->isShowing(), !c.noAds);
    EXPECT_EQ(rig.Attributed("Dunewarden_ADS_Watch_IS"), c.noAds ? 0 : 1);
    // Allows for the interstitial, two fades and a second to spare before the new scene is
    // checked.
    rig.rt.RunSeconds(ResultSceneRig::kShow + 2 * dw::FadeCanvas::fadeInDuration + 1);
    EXPECT_FALSE(rig.network->isShowing());
    EXPECT_EQ(rig.rt.activeScene().buildIndex,
              c.retry ? ResultSceneRig::kGame : ResultSceneRig::kLobby);
    if (c.retry) {
        // The same stage again, with a fresh panel.
        EXPECT_EQ(dw::StageManager::currentStage(), 1);
        // Retry loads the game scene again, so the managers are looked up through their instances;
        // an opened panel or a paid flag here would mean state had leaked from the last run.
        ASSERT_NE(ResultManager::instance.Get(), nullptr);
        EXPECT_FALSE(ResultUIManager::instance.Get()->IsResultPanelOpened());
        EXPECT_FALSE(ResultManager::instance.Get()->isMoreRewardDone);
    }
}

// Both buttons with and without ads, since the destination depends on the button alone and the
// interstitial on the purchase alone.
INSTANTIATE_TEST_SUITE_P(Buttons, LeavingTheResult,
                         ::testing::Values(LeaveCase{"Home", false, false},
                                           LeaveCase{"HomeWithoutAds", false, true},
                                           LeaveCase{"Retry", true, false},
                                           LeaveCase{"RetryWithoutAds", true, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
