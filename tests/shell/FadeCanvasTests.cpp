/*
 * Plays the scene-change canvas inside the game's own scenes, from FadeIn through the covering
 * fade and the load to the fade-out, in steps of 1/60 s. A fixture boots into the lobby and counts
 * the loads from there on, and Follow turns the panel's state after each frame into frame numbers
 * that can be held against the expected timing. Other tests look at the tip, the blinking picture,
 * leftover tweens, stopped time and values outside the enum. The infinity flag is a static that
 * belongs to no runtime, so tests set its starting value where it matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/ShellSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/LocalizationString.h"
#include "game/world/StageManager.h"

namespace {

using dw::FadeCanvas;
using Type = FadeCanvas::Type;

constexpr double kFrame = 1.0 / 60;

// The game's own scenes, booted into the lobby.
struct Booted {
    // The shell and the language are set up before the first scene loads, because the scenes read
    // their texts from them. The load listener comes last, so the boot's own loads are not counted
    // and loads is 0 in the lobby. The language check is an EXPECT because gtest's ASSERT macros
    // cannot be used in a constructor.
    Booted() {
        dw::InstallShell(rt);
        EXPECT_FALSE(dw::SetDeviceLanguage(rt, "english").has_value());
        rt.LoadScene(0);
        rt.Tick(kFrame);  // the boot scene's first frame loads the lobby
        rt.Tick(kFrame);
        canvas = FadeCanvas::instance.Get();
        rt.AddSceneLoadedListener({}, [this](const engine::Scene&) { ++loads; });
    }
    int scene() const { return rt.activeScene().buildIndex; }
    // Only the staged trip has a panel of its own; the way back to the lobby and the endless trip
    // share gameFadePanel.
    engine::Image& panel(Type type) const {
        return type == Type::FromLobyToGame ? *canvas->lobyFadePanel : *canvas->gameFadePanel;
    }

    engine::Runtime rt{{.scenes = dw::BuildSceneRegistry()}};
    // Owned by the runtime. The pointer stays usable after a scene change because the canvas
    // survives loads.
    FadeCanvas* canvas = nullptr;
    int loads = 0;
};

// What one scene change looked like, frame by frame.
struct Trace {
    std::optional<int> loadedAt;      // first frame in the new scene
    std::optional<int> fadeOutAt;     // first frame the panel grew clearer
    std::optional<int> deactivateAt;  // first frame the panel was off
    // The panel's alpha after the last frame that ended in the old scene; 1 means the switch
    // happened behind a fully opaque panel.
    float alphaBeforeLoad = 0;
};

// Frame 1 is the first tick after the call, and a field stays empty if its event does not come
// within the given frames. Each event is recorded the first time only. The fade-out is recognised
// by the first drop in alpha, so the call has to be made while the panel is still growing opaque
// or already is.
Trace Follow(Booted& b, Type type, int targetScene, int frames) {
    Trace t;
    engine::Image& panel = b.panel(type);
    float last = panel.color().a;
    const int loadsBefore = b.loads;
    for (int f = 1; f <= frames; ++f) {
        b.rt.Tick(kFrame);
        const float alpha = panel.color().a;
        if (!t.loadedAt && b.loads > loadsBefore) {
            EXPECT_EQ(b.scene(), targetScene);
            // Exactly one load may have happened by now; a change that loaded twice within the
            // frame fails here.
            EXPECT_EQ(b.loads, loadsBefore + 1);
            t.loadedAt = f;
        }
        if (!t.loadedAt) {
            t.alphaBeforeLoad = alpha;
        }
        if (!t.fadeOutAt && alpha < last) {
            t.fadeOutAt = f;
        }
        if (!t.deactivateAt && !panel.gameObject().activeSelf()) {
            t.deactivateAt = f;
        }
        last = alpha;
    }
    return t;
}

TEST(FadeCanvas, BootLoadsTheLobbyAndKeepsOneCanvas) {
    Booted b;
    ASSERT_NE(b.canvas, nullptr);
    EXPECT_EQ(b.scene(), 1);
    EXPECT_FALSE(b.canvas->gameFadePanel->gameObject().activeSelf());
    EXPECT_FALSE(b.canvas->lobyFadePanel->gameObject().activeSelf());
    EXPECT_EQ(b.rt.FindObjectsOfType<FadeCanvas>(true).size(), 1u);
}

struct ChangeCase {
    const char* name;
    Type type;
    int from;  // the scene the change starts in
    int to;
    // Values of isInfinityMode around FadeIn. Trips to a game start from the opposite of what they
    // should leave, so that the write is visible, while trips to the lobby must keep what they
    // find, tried with both values.
    bool flagBefore;
    bool flagAfter;
};

class SceneChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(SceneChange, FadesLoadsWithHeldActivationAndFadesAway) {
    const ChangeCase& c = GetParam();
    Booted b;
    // The fixture already stands in scene 1; the other starting scenes are loaded directly,
    // without a fade.
    if (c.from != 1) {
        b.rt.LoadScene(c.from);
        b.rt.Tick(kFrame);
    }
    dw::StageManager::isInfinityMode = c.flagBefore;
    b.canvas->FadeIn(c.type);
    // The flag is set or cleared before anything loads.
    EXPECT_EQ(dw::StageManager::isInfinityMode, c.flagAfter);
    EXPECT_TRUE(b.panel(c.type).gameObject().activeSelf());

    // Half-way through the fade-in nothing is loading yet.
    b.rt.RunSeconds(0.5);
    EXPECT_EQ(b.scene(), c.from);
    // The band is wide on purpose: it asks for a fade that is under way, not for a particular
    // easing curve.
    EXPECT_GT(b.panel(c.type).color().a, 0.2f);
    EXPECT_LT(b.panel(c.type).color().a, 1);

    // 180 frames are 3 s on top of the half second already run, which leaves room for the rest of
    // the fade-in, the load and the whole fade-out.
    const Trace t = Follow(b, c.type, c.to, 180);
    // The frame numbers are dereferenced below, so an event that never came has to end the test
    // here.
    ASSERT_TRUE(t.loadedAt && t.fadeOutAt && t.deactivateAt);
    EXPECT_FLOAT_EQ(t.alphaBeforeLoad, 1);
    // Fade-in of 1 s, then the load reaches 0.9 after 0.25 s of real time.
    const double loadedSeconds = 0.5 + *t.loadedAt * kFrame;
    // The small allowance is for rounding: a load in frame 45 gives 0.5 + 45/60 = 1.25 s, which
    // may come out a hair lower. Frame 46 gives about 1.267 s, well inside the upper limit of 1.30
    // s.
    EXPECT_GT(loadedSeconds, 1.25 - 1e-6);
    EXPECT_LT(loadedSeconds, 1.25 + 3 * kFrame);
    // The fade-out is made in the frame the held activation is allowed and,
    // like every tween, clears the panel from the next frame on.
    EXPECT_EQ(*t.fadeOutAt, *t.loadedAt + 1);
    EXPECT_NEAR((*t.deactivateAt - *t.fadeOutAt) * kFrame, FadeCanvas::fadeOutDuration, 2 * kFrame);
    EXPECT_FLOAT_EQ(b.panel(c.type).color().a, 0);
    EXPECT_EQ(dw::StageManager::isInfinityMode, c.flagAfter);
    EXPECT_EQ(FadeCanvas::instance.Get(), b.canvas);
}

INSTANTIATE_TEST_SUITE_P(
    Types, SceneChange,
    testing::Values(ChangeCase{"ToLobyFromEndless", Type::ToLoby, 3, 1, true, true},
                    ChangeCase{"ToLobyFromStaged", Type::ToLoby, 2, 1, false, false},
                    ChangeCase{"FromLobyToGame", Type::FromLobyToGame, 1, 2, true, false},
                    // The staged result's retry reloads the staged game.
                    ChangeCase{"Retry", Type::FromLobyToGame, 2, 2, true, false},
                    ChangeCase{"FromLobyToInfinityGame", Type::FromLobyToInfinityGame, 1, 3, false,
                               true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(FadeCanvas, TheNewSceneIsBuiltWithTheFlagAlreadySet) {
    Booted b;
    // FadeIn must write the flag before the load starts, since the caption is made during the
    // build and would otherwise show the text of the wrong mode.
    b.canvas->FadeIn(Type::FromLobyToInfinityGame);
    b.rt.RunSeconds(3);
    ASSERT_EQ(b.scene(), 3);
    // The game scene's caption reads the flag while the scene is built.
    engine::GameObject* caption = b.rt.Find("ModeCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text(),
              dw::LocalizationString::instance->infinityModeMapText);
}

TEST(FadeCanvas, TheStagedCaptionNamesTheMapBeingPlayed) {
    Booted b;
    // The stage is set through a static call, so the earlier value is kept and put back at the end
    // for the tests that follow.
    const int before = dw::StageManager::currentStage();
    dw::StageManager::SetCurrentStage(2);
    b.canvas->FadeIn(Type::FromLobyToGame);
    b.rt.RunSeconds(3);
    ASSERT_EQ(b.scene(), 2);
    engine::GameObject* caption = b.rt.Find("ModeCaption");
    ASSERT_NE(caption, nullptr);
    const std::string& names = dw::LocalizationString::instance->mapNameText;
    std::vector<std::string> split;
    for (std::size_t at = 0;;) {
        const std::size_t comma = names.find(',', at);
        // After the last comma the search gives npos, and the oversized length makes substr run to
        // the end of the string, so the final name is kept too.
        split.push_back(names.substr(at, comma - at));
        if (comma == std::string::npos) {
            break;
        }
        at = comma + 1;
    }
    ASSERT_GT(split.size(), 2u);
    // Stage numbers count from 0 here: stage 2 takes the third name in the list.
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text(), split[2]);
    dw::StageManager::SetCurrentStage(before);
}

TEST(FadeCanvas, LobbyToGameShowsATipAndBlinksThePictureUntilTheFadeOut) {
    Booted b;
    b.canvas->FadeIn(Type::FromLobyToGame);
    const auto& tips = b.canvas->infoStrings;
    ASSERT_FALSE(tips.empty());
    // The tip is drawn at random, so the test only asks that it be one of the list.
    EXPECT_NE(std::find(tips.begin(), tips.end(), b.canvas->infoText->text()), tips.end());
    b.rt.RunSeconds(0.1);
    // The picture and the tip are fully opaque at once; they do not fade in with the panel.
    EXPECT_FLOAT_EQ(b.canvas->loadingImage->color().a, 1);
    EXPECT_FLOAT_EQ(b.canvas->infoText->color().a, 1);
    // This makes 1.15 s in all: past the 1 s fade-in, when the blink starts, and short of the 1.25
    // s at which the new scene can first appear.
    b.rt.RunSeconds(1.05);  // the blink has begun
    ASSERT_NE(b.canvas->loadingImageSeq.Get(), nullptr);
    EXPECT_LT(b.canvas->loadingImage->color().a, 1);
    b.rt.RunSeconds(2);
    EXPECT_EQ(b.canvas->loadingImageSeq.Get(), nullptr) << "the endless blink is killed";
    EXPECT_FLOAT_EQ(b.canvas->loadingImage->color().a, 0);
    EXPECT_FLOAT_EQ(b.canvas->infoText->color().a, 0);
}

// The canvas outlives every scene, so a tween it leaves behind is kept for
// good: further trips to a stage and back never leave the tween manager
// fuller than the first three did (the lobby's own effects come and go, so
// its count moves by one either way).
TEST(FadeCanvas, RoundTripsToAStageLeaveNoTweensBehind) {
    Booted b;
    auto& tweens = engine::TweenManager::Of(b.rt);
    std::vector<std::size_t> inLobby;
    for (int trip = 0; trip < 12; ++trip) {
        b.canvas->FadeIn(Type::FromLobyToGame);
        b.rt.RunSeconds(3);
        ASSERT_EQ(b.scene(), 2);
        // The way back uses the other panel, so one round trip runs the tweens of both.
        b.canvas->FadeIn(Type::ToLoby);
        b.rt.RunSeconds(3);
        ASSERT_EQ(b.scene(), 1);
        inLobby.push_back(tweens.activeCount());
    }
    // The highest of the first three counts is the limit, which absorbs the lobby's swing of one.
    // A single tween leaked on each trip would still show, as the count would be about nine higher
    // by trip 12.
    const std::size_t most = *std::max_element(inLobby.begin(), inLobby.begin() + 3);
    for (std::size_t trip = 3; trip < inLobby.size(); ++trip) {
        EXPECT_LE(inLobby[trip], most) << "after trip " << trip + 1;
    }
}

TEST(FadeCanvas, PausedTimeHoldsTheFadeInAndSoTheLoad) {
    Booted b;
    // The fade-in runs on scaled time, so it stands still at alpha 0. The load only begins once
    // the fade is complete and therefore waits as well, although its own progress follows real
    // time.
    b.rt.clock().SetTimeScale(0);
    b.canvas->FadeIn(Type::FromLobyToInfinityGame);
    b.rt.RunSeconds(5);
    EXPECT_EQ(b.scene(), 1);
    EXPECT_FLOAT_EQ(b.canvas->gameFadePanel->color().a, 0);
    b.rt.clock().SetTimeScale(1);
    // Long enough for the 1 s fade and the 0.25 s load, which start only now.
    b.rt.RunSeconds(1.5);
    EXPECT_EQ(b.scene(), 3);
}

TEST(FadeCanvas, AValueOutsideTheTypesDoesNothing) {
    Booted b;
    // Starts out true so that a stray run of the staged path, which clears the flag, would be
    // noticed.
    dw::StageManager::isInfinityMode = true;
    for (int value : {0, 4, -1}) {
        b.canvas->FadeIn(static_cast<Type>(value));
    }
    b.rt.RunSeconds(3);
    EXPECT_EQ(b.scene(), 1);
    EXPECT_TRUE(dw::StageManager::isInfinityMode);
    EXPECT_FALSE(b.canvas->gameFadePanel->gameObject().activeSelf());
    EXPECT_FALSE(b.canvas->lobyFadePanel->gameObject().activeSelf());
}

TEST(DebugSceneSwitcher, OnlyTheDemonstrationIsAShortcut) {
    Booted b;
    dw::StageManager::isInfinityMode = false;
    auto& input = engine::EventSystem::Of(b.rt);
    auto press = [&](const char* key) {
        input.KeyDown(key);
        b.rt.Tick(kFrame);
        input.KeyUp(key);
        // Gives any scene change the key may have started time to finish, so that the scene
        // checked next is the final one.
        b.rt.RunSeconds(3);
    };
    // The game's scenes are entered through their panels only.
    for (const char* key : {"1", "2", "3"}) {
        press(key);
        EXPECT_EQ(b.scene(), 1) << key;
    }
    press("D");
    EXPECT_EQ(b.rt.activeScene().name, "DemoScene");
    // The demonstration's Lobby button, tapped where it sits on the portrait
    // screen.
    input.PointerDown({1242 / 2, 2208 / 2 - 100});
    input.PointerUp({1242 / 2, 2208 / 2 - 100});
    b.rt.RunSeconds(3);
    EXPECT_EQ(b.scene(), 1);
    EXPECT_FALSE(dw::StageManager::isInfinityMode);
}

TEST(LobbyScene, ShowsTheTextsOfTheDeviceLanguage) {
    // Built by hand because the Booted fixture fixes the language to English, and the language has
    // to be chosen before the lobby is made.
    engine::Runtime rt({.scenes = dw::BuildSceneRegistry()});
    dw::InstallShell(rt);
    ASSERT_FALSE(dw::SetDeviceLanguage(rt, "korean").has_value());
    rt.LoadScene(0);
    rt.RunFrames(2);
    ASSERT_EQ(rt.activeScene().buildIndex, 1);
    engine::GameObject* label = rt.Find("TapToStart");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "화면을 터치해서 시작하세요");
}

struct TipCase {
    const char* text;
    std::vector<std::string> tips;
};

class LoadingTips : public testing::TestWithParam<TipCase> {};

TEST_P(LoadingTips, AreCutOnceAtEverySlashKeepingEmptyParts) {
    Booted b;
    // Replaced before the first call to SetLoadingInfoText, since that call cuts the text and
    // later ones reuse the parts.
    dw::LocalizationString::instance->loadingInfoText = GetParam().text;
    for (std::size_t i = 0; i < GetParam().tips.size(); ++i) {
        const double pick[] = {static_cast<double>(i)};
        // The scripted draw is the index of the tip to show, so the loop visits each part in turn
        // and not a random one.
        b.rt.random().Script(pick);
        b.canvas->SetLoadingInfoText();
        EXPECT_EQ(b.canvas->infoText->text(), GetParam().tips[i]);
    }
    EXPECT_EQ(b.canvas->infoStrings, GetParam().tips);
    // Kept for the rest of the run.
    dw::LocalizationString::instance->loadingInfoText = "changed";
    // No draw is scripted for this call, so only the list is compared, not the tip on show.
    b.canvas->SetLoadingInfoText();
    EXPECT_EQ(b.canvas->infoStrings, GetParam().tips);
}

// An empty text still gives one empty tip, not none. "a/b//c/" gives five: the double slash leaves
// an empty part in the middle and the closing slash one at the end.
INSTANTIATE_TEST_SUITE_P(Texts, LoadingTips,
                         testing::Values(TipCase{"only one", {"only one"}}, TipCase{"", {""}},
                                         TipCase{"a/b//c/", {"a", "b", "", "c", ""}}));

}  // namespace
