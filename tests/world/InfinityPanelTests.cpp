/*
 * Runs the whole game headlessly from its boot scene into the lobby and checks the endless panel,
 * its unlock notice, its skill slots and its pop-up. A test seeds the preference store through
 * Launch, acts by calling the manager or by invoking the scene's own buttons and triggers, then
 * reads the widgets back through the UI object. Launch has to come first, because the manager and
 * UI accessors dereference instances that belong to the loaded lobby. The preference keys carry
 * state from one lobby visit to the next, while static flags carry it from one test to the next
 * and so are reset in the fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/Button.h"
#include "engine/EventTrigger.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/RelicStat.h"
#include "game/progression/StatShopManager.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/TitleManager.h"
#include "game/world/InfinityManager.h"
#include "game/world/InfinityManagerUI.h"
#include "game/world/InfinityStat.h"
#include "game/world/MapSelectionUIManager.h"
#include "game/world/StageManager.h"

namespace {

using dw::InfinityManager;
using dw::InfinityManagerUI;

// The same index picks a slot's widgets and its entry in the skill list, so this count bounds
// both.
constexpr int kSlots = InfinityManagerUI::kSlotCount;

// What the lobby's endless widgets show, slot by slot.
struct SlotView {
    // True while the depth text is switched on, which is the look of a skill not yet owned.
    std::array<bool, kSlots> levelText{};
    std::array<bool, kSlots> picture{};
    std::array<bool, kSlots> newMark{};
};

// The real game from its boot scene to the lobby, on a store seeded with
// the latest stage, the best metres and the endless panel's own keys.
class InfinityPanel : public testing::Test {
protected:
    // These statics outlive a single test, so they are put back before the game is installed. The
    // runtime member already exists here, since members are initialised before the constructor
    // body runs.
    InfinityPanel() {
        dw::PlayerStat::ResetForNewRun();
        dw::RelicStat::ResetForNewRun();
        dw::InfinityStat::ResetForNewRun();
        dw::MapSelectionUIManager::mapNameList.clear();
        dw::StageManager::isTutorialFirst = false;
        // Straight onto the lobby, past the title's tap.
        dw::TitleManager::isFirstStart = false;
        // The start button test leaves this set to true, so without the reset a later test would
        // begin in endless mode.
        dw::StageManager::isInfinityMode = false;
        dw::InstallGame(runtime, true);
    }

    // The defaults describe a player who has reached stage two, has no best and has never opened
    // the panel. An empty slot leaves its key out of the store, which is different from saving 0.
    struct Store {
        int latest = 2;
        int best = 0;
        std::optional<int> slot;
        bool opened = false;  // "InfinityFirstUnlock" is present
    };

    // All keys are written before the boot scene loads, so the managers find them when they start.
    // The function returns void because the fatal ASSERT macros can only be used in such
    // functions.
    void Launch(const Store& s) {
        engine::PlayerPrefs::SetInt("Stage", s.latest);
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("InfinityScore", s.best);
        if (s.slot) {
            engine::PlayerPrefs::SetInt("InfinitySlot", *s.slot);
        }
        if (s.opened) {
            // The presence of the key retires the notice, not a true value: opening the panel
            // stores false as well.
            engine::PlayerPrefs::SetBool("InfinityFirstUnlock", false);
        }
        runtime.LoadScene(0);
        ASSERT_TRUE(RunUntilLobby());
        runtime.RunFrames(2);
    }
    // The lobby once more, as after a run.
    void Relaunch() {
        // The store is not seeded again, so this visit sees whatever the previous one saved.
        runtime.LoadScene(1);
        runtime.RunFrames(2);
    }
    // Looks at the scene before each frame and gives up after 60 * 10 = 600 frames, so a boot that
    // never reaches the lobby fails the test instead of hanging it.
    bool RunUntilLobby() {
        for (int i = 0; i < 60 * 10; ++i) {
            if (runtime.activeScene().buildIndex == 1) {
                return true;
            }
            runtime.RunFrames(1);
        }
        return false;
    }

    InfinityManager& manager() const { return *InfinityManager::instance; }
    // The slots sit in the stat shop's panel, whose opening refreshes them.
    static void OpenStatShop() { dw::StatShopManager::instance->OpenStatShopPanel(); }
    InfinityManagerUI& ui() const { return *InfinityManagerUI::instance; }
    // An object counts as shown only if its parents are active too. An unassigned reference counts
    // as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // The placeholder turns a missing label into a failed comparison with a readable message
    // rather than a null dereference.
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        return label ? label->text() : std::string("<none>");
    }
    // Reads each widget's own active flag and not its state in the hierarchy, so the result does
    // not depend on whether the surrounding panel is open.
    SlotView Slots() const {
        SlotView view;
        for (std::size_t i = 0; i < kSlots; ++i) {
            view.levelText[i] = ui().levelTexts[i] && ui().levelTexts[i]->gameObject().activeSelf();
            view.picture[i] = ui().levelImages[i] && ui().levelImages[i]->activeSelf();
            view.newMark[i] = ui().infinityNewItemNoticeMarks[i] &&
                              ui().infinityNewItemNoticeMarks[i]->activeSelf();
        }
        return view;
    }
    bool PopUpShown() const { return Shown(ui().infinityNewItemPanel); }
    // A tap on a control that answers through an event trigger.
    void Tap(std::string_view name) const {
        // The click handler is invoked directly, so no pointer position or overlapping control
        // plays a part.
        engine::GameObject* control = runtime.Find(name);
        ASSERT_NE(control, nullptr) << name;
        auto* trigger = control->GetComponent<engine::EventTrigger>();
        ASSERT_NE(trigger, nullptr) << name;
        trigger->pointerClick.Invoke();
    }

    engine::Runtime runtime{{.scenes = dw::BuildSceneRegistry()}};
};

// --- Lock and unlock notice --------------------------------------------------

struct LockCase {
    const char* name;
    int latest;
    bool opened;
    // Also decides the cover: once the stat shop has opened, the cover is gone exactly when the
    // button is available.
    bool button;
    // Expected for both the visible mark and the manager's isFirst flag, which must agree.
    bool notice;
};

// Mixes in WithParamInterface because TestWithParam derives from testing::Test itself and would
// add a second Test base beside the fixture's.
class InfinityLock : public InfinityPanel, public testing::WithParamInterface<LockCase> {};

TEST_P(InfinityLock, TheButtonShowsFromStageTwoAndTheStatShopLiftsTheCoverThen) {
    const LockCase& c = GetParam();
    Launch({.latest = c.latest, .opened = c.opened});
    EXPECT_EQ(Shown(ui().infinityGameButton), c.button);
    EXPECT_EQ(Shown(ui().infinityUnLockNoticeMark), c.notice);
    EXPECT_EQ(manager().isFirst, c.notice);
    // Holds for unlocked cases too: at stage two the button is already visible while the cover is
    // still switched on.
    EXPECT_TRUE(ui().lockImage->activeSelf()) << "the cover stays until the stat shop opens";

    OpenStatShop();
    EXPECT_EQ(Shown(ui().lockImage), !c.button);
    // Locked or not, the slots name their depths.
    for (std::size_t i = 0; i < kSlots; ++i) {
        // The label is the bare depth without a unit, so the first slot reads "50".
        EXPECT_EQ(TextOf(ui().levelTexts[i]),
                  std::to_string(dw::InfinityStat::skills()[i]->unlockLevel()));
    }
}

// Stages one and two sit on either side of the threshold, and stage five shows that later stages
// unlock as well. AlreadyOpened differs from NewlyUnlocked only in the stored key, which removes
// the notice but not the button.
INSTANTIATE_TEST_SUITE_P(Stages, InfinityLock,
                         testing::Values(LockCase{"LatestStageOne", 1, false, false, false},
                                         LockCase{"NewlyUnlocked", 2, false, true, true},
                                         LockCase{"AlreadyOpened", 2, true, true, false},
                                         LockCase{"LastStage", 5, false, true, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(InfinityPanel, OpeningThePanelOnceRetiresTheUnlockNoticeForGood) {
    Launch({.latest = 2});
    ASSERT_TRUE(Shown(ui().infinityUnLockNoticeMark));
    manager().OpenInfinityPanel();
    EXPECT_FALSE(Shown(ui().infinityUnLockNoticeMark));
    EXPECT_FALSE(manager().isFirst);
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("InfinityFirstUnlock"));
    // The fallback is true, so reading false proves that the value was really stored.
    EXPECT_FALSE(engine::PlayerPrefs::GetBool("InfinityFirstUnlock", true));

    // The second visit proves that the saved key keeps the notice away, not just the flag changed
    // in memory.
    Relaunch();
    EXPECT_TRUE(Shown(ui().infinityGameButton));
    EXPECT_FALSE(Shown(ui().infinityUnLockNoticeMark));
}

TEST_F(InfinityPanel, TheLockedCoverAnswersWithTheUnlockHint) {
    Launch({.latest = 1});
    OpenStatShop();
    const std::string hint = dw::LocalizationString::instance->infinityOpenInfoText;
    // With an empty hint the text comparisons below could pass against a blank label.
    ASSERT_FALSE(hint.empty());
    EXPECT_FALSE(Shown(ui().infinityOpenInfo));
    // A tap on the cover, then one on the hint.
    Tap("InfinityLock");
    EXPECT_TRUE(Shown(ui().infinityOpenInfo));
    EXPECT_EQ(TextOf(ui().infinityOpenInfoText), hint);
    Tap("InfinityOpenInfo");
    EXPECT_FALSE(Shown(ui().infinityOpenInfo));
    // Closing hides the hint's object and leaves its text in place.
    EXPECT_EQ(TextOf(ui().infinityOpenInfoText), hint);
}

// --- Slots and the new-skill pop-up --------------------------------------------

struct SlotCase {
    const char* name;
    int best;
    // When empty, the key is absent and the manager is expected to start from 0.
    std::optional<int> slot;
    int owned;      // skills whose depth the best reaches
    int announced;  // "InfinitySlot" before
    bool popUp;
};

class InfinitySlots : public InfinityPanel, public testing::WithParamInterface<SlotCase> {};

TEST_P(InfinitySlots, OwnedSkillsShowTheirPictureAndTheNewOnesAreAnnouncedOnce) {
    const SlotCase& c = GetParam();
    Launch({.best = c.best, .slot = c.slot});
    // Checked before the stat shop opens, since opening it moves the count on.
    EXPECT_EQ(manager().currentSlotNum, c.announced);
    OpenStatShop();

    const SlotView view = Slots();
    for (int i = 0; i < kSlots; ++i) {
        const bool owned = i < c.owned;
        EXPECT_EQ(view.levelText[i], !owned) << "slot " << i;
        EXPECT_EQ(view.picture[i], owned) << "slot " << i;
        // New marks cover the slots from announced up to but not including owned. With 1 announced
        // and 3 owned, slots 1 and 2 are marked; with 5 announced and 2 owned the range is empty.
        EXPECT_EQ(view.newMark[i], i >= c.announced && i < c.owned) << "slot " << i;
    }
    EXPECT_EQ(PopUpShown(), c.popUp);
    if (c.popUp) {
        EXPECT_EQ(TextOf(ui().infinityNewItemText),
                  dw::LocalizationString::instance->infinityNewItemInfoText);
    }
    // The count never goes down: 5 announced with 2 owned stays at 5.
    const int saved = std::max(c.owned, c.announced);
    EXPECT_EQ(manager().currentSlotNum, saved);
    // The key is written only along with a pop-up. With no best and no key nothing is saved, so
    // the read falls back to -1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("InfinitySlot", -1),
              c.popUp ? saved : c.slot.value_or(-1));

    // The stat shop opened again: nothing new to announce.
    manager().GetInfinityItem();
    // The pop-up closes through an animation, which has to finish before the reopening below can
    // show that no new one appears.
    runtime.RunSeconds(0.5);
    ASSERT_FALSE(PopUpShown());
    OpenStatShop();
    EXPECT_FALSE(PopUpShown());
    // By now the saved count equals the owned skills, so marks recomputed from it would vanish;
    // they have to match the first opening instead.
    EXPECT_EQ(Slots().newMark, view.newMark) << "the marks stay for the lobby visit";
}

// The bests are chosen around the skill depths: 49 and 50 straddle the first one, and 250 passes
// 50, 100 and 200 but not 300, which gives three owned skills.
INSTANTIATE_TEST_SUITE_P(Bests, InfinitySlots,
                         testing::Values(SlotCase{"NoBest", 0, std::nullopt, 0, 0, false},
                                         SlotCase{"JustShortOfTheFirst", 49, std::nullopt, 0, 0,
                                                  false},
                                         SlotCase{"ExactlyTheFirst", 50, std::nullopt, 1, 0, true},
                                         SlotCase{"TwoMoreSinceTheLastVisit", 250, 1, 3, 1, true},
                                         SlotCase{"AllAtOnce", 1200, 0, 8, 0, true},
                                         SlotCase{"AllAnnounced", 5000, 8, 8, 8, false},
                                         // A count above the owned skills (a store edited by
                                         // hand) never shrinks and announces nothing.
                                         SlotCase{"AnnouncedMoreThanOwned", 100, 5, 2, 5, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(InfinityPanel, TheGetButtonClosesThePopUpWithItsAnimationWhilePaused) {
    Launch({.best = 300, .slot = 0});
    OpenStatShop();
    ASSERT_TRUE(PopUpShown());
    // Stopping game time shows that the close animation does not depend on the time scale.
    runtime.clock().SetTimeScale(0);
    manager().ChangeInfinityGetItemButton(true);
    // Sprite 0 is the pressed look and sprite 1 the released one.
    EXPECT_EQ(ui().infinityNewItemButtonImage->sprite(), ui().infinityNewItemButtonSprites[0]);
    manager().ChangeInfinityGetItemButton(false);
    EXPECT_EQ(ui().infinityNewItemButtonImage->sprite(), ui().infinityNewItemButtonSprites[1]);
    manager().GetInfinityItem();
    EXPECT_TRUE(PopUpShown()) << "the close animation runs first";
    runtime.RunSeconds(0.3);
    EXPECT_FALSE(PopUpShown());
}

// --- The description bubble ------------------------------------------------------

TEST_F(InfinityPanel, EachSlotShowsItsSkillInABubblePlacedByItsColumnAndRow) {
    // With a best of 0 no skill is owned, so this also shows that locked slots open their
    // description.
    Launch({.best = 0});
    OpenStatShop();
    const dw::LocalizationString& texts = *dw::LocalizationString::instance;
    for (int idx = 0; idx < kSlots; ++idx) {
        // The slot's own button, bound with its index.
        engine::GameObject* slot = runtime.Find("InfinitySlot" + std::to_string(idx));
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->GetComponent<engine::Button>(), nullptr);
        slot->GetComponent<engine::Button>()->onClick.Invoke();
        const engine::Image* bubble = ui().passiveInfoPanel.Get();
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->gameObject().activeInHierarchy());
        // Slots run four to a row. Slot 5 falls in column 1 of the second row, so it takes the
        // second sprite and x position, and a y of 110.
        const auto column = static_cast<std::size_t>(idx % 4);
        EXPECT_EQ(bubble->sprite(), ui().panelImages[column]) << "slot " << idx;
        const engine::Vec3 at = bubble->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, ui().xPosList[column]) << "slot " << idx;
        EXPECT_FLOAT_EQ(at.y, idx < 4 ? 280.0f : 110.0f) << "slot " << idx;
        EXPECT_EQ(TextOf(ui().passiveInfoText), texts.GetInfinityPassiveText(idx));
        // Guards the comparison above, which two empty strings would satisfy.
        EXPECT_FALSE(texts.GetInfinityPassiveText(idx).empty());
    }
    manager().DontShowInfo();
    EXPECT_FALSE(ui().passiveInfoPanel->gameObject().activeInHierarchy());
}

// --- The panel and its count-up ---------------------------------------------------

TEST_F(InfinityPanel, TheBestCountsUpFromZeroInTenFramesEvenWhilePaused) {
    Launch({.best = 250, .opened = true});
    runtime.clock().SetTimeScale(0);
    // A marker text the count can't produce, so an early write would be noticed.
    ui().bestScoreText->SetText("scene text");
    manager().OpenInfinityPanel();
    EXPECT_TRUE(Shown(ui().infinityPanel));
    EXPECT_EQ(TextOf(ui().bestScoreText), "scene text") << "the first number waits a frame";

    // Twelve frames are recorded, two more than the count needs, to see that it stops at the best
    // and does not run past it.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 12; ++frame) {
        runtime.RunFrames(1);
        shown.push_back(TextOf(ui().bestScoreText));
    }
    // 5 physics steps of 0.02 s per pass: a tenth of the way each frame.
    EXPECT_EQ(shown[0], "25m");
    EXPECT_EQ(shown[4], "125m");
    // Entry 8 is the ninth frame, nine tenths of the way, so the final number must not be there
    // yet. It arrives in the tenth, at entry 9.
    EXPECT_NE(shown[8], "250m");
    EXPECT_EQ(shown[9], "250m");
    EXPECT_EQ(shown[11], "250m");
}

// Even with nothing to count, the label must be written and not keep the scene's own text.
TEST_F(InfinityPanel, ABestOfZeroCountsToZeroMetres) {
    Launch({.best = 0, .opened = true});
    manager().OpenInfinityPanel();
    runtime.RunFrames(12);
    EXPECT_EQ(TextOf(ui().bestScoreText), "0m");
}

TEST_F(InfinityPanel, ReopeningRestartsTheCountFromZero) {
    Launch({.best = 1000, .opened = true});
    manager().OpenInfinityPanel();
    runtime.RunFrames(12);
    ASSERT_EQ(TextOf(ui().bestScoreText), "1000m");
    manager().CloseInfinityPanel();
    // Leaves time for the panel to finish closing, so the next opening starts from a hidden panel.
    runtime.RunSeconds(0.3);
    ASSERT_FALSE(Shown(ui().infinityPanel));
    manager().OpenInfinityPanel();
    runtime.RunFrames(1);
    // One frame gives a tenth of 1000. A count resumed from its old end would still read 1000m.
    EXPECT_EQ(TextOf(ui().bestScoreText), "100m");
}

TEST_F(InfinityPanel, ThePanelButtonsSwapTheirLooksOnPressAndRelease) {
    Launch({});
    struct Look {
        // A pointer to the manager's method lets one loop run the same check on both buttons.
        void (InfinityManager::*change)(bool);
        engine::Ref<engine::Image> image;
        std::array<std::string, 2> sprites;
    };
    // Built after Launch because the images and sprite names come from the lobby's UI object.
    const std::array<Look, 2> looks{{{&InfinityManager::ChangeInfinityStartButton,
                                      ui().startButtonImage, ui().startButtonSprites},
                                     {&InfinityManager::ChangeInfinityQuitButton,
                                      ui().quitButtonImage, ui().quitButtonSprites}}};
    for (const Look& look : looks) {
        ASSERT_TRUE(look.image);
        (manager().*look.change)(true);
        EXPECT_EQ(look.image->sprite(), look.sprites[0]);
        (manager().*look.change)(false);
        EXPECT_EQ(look.image->sprite(), look.sprites[1]);
    }
}

TEST_F(InfinityPanel, TheStartButtonEntersTheEndlessGame) {
    Launch({.latest = 2, .opened = true});
    manager().OpenInfinityPanel();
    runtime.RunFrames(12);
    engine::GameObject* start = runtime.Find("InfinityStartButton");
    ASSERT_NE(start, nullptr);
    auto* button = start->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    // The mode flag is set within the click itself, before any frame runs, while the scene change
    // is given time to follow.
    EXPECT_TRUE(dw::StageManager::isInfinityMode);
    runtime.RunSeconds(4);
    EXPECT_EQ(runtime.activeScene().buildIndex, 3);
}

}  // namespace
