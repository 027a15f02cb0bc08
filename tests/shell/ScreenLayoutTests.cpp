/*
 * Builds the game's real scenes and reads their layout and looks, so that overlapping labels,
 * covered buttons and unreadable texts show up as failures. The fixture installs the game, resets
 * the run's stats, seeds two preferences and loads scene 0; a test then moves on through Enter,
 * which also picks the mode. Most checks walk live objects and ask for their rectangles, sprites
 * or text, while the last one compares two registered looks without loading a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/GameSetup.h"
#include "content/scenes/GameSceneWorld.h"
#include "content/scenes/SceneTable.h"
#include "engine/Graphics.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteLooks.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/WorldText.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/RelicStat.h"
#include "game/world/GameTag.h"
#include "game/world/InfinityStat.h"
#include "game/world/StageManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The game's scenes as the game builds them, to read their layout.
class ScreenLayout : public testing::Test {
protected:
    ScreenLayout() {
        dw::InstallGame(rt, true);
        dw::RelicStat::ResetForNewRun();
        dw::InfinityStat::ResetForNewRun();
        dw::PlayerStat::ResetForNewRun();
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("Stage", 2);
        rt.LoadScene(0);
        rt.Tick(kFrame);
        rt.Tick(kFrame);
    }
    // The mode flag is static, so a test that entered scene 3 would otherwise pass it on to later
    // tests.
    ~ScreenLayout() override { dw::StageManager::isInfinityMode = false; }

    // Into the scene, and long enough that the map is laid round the entry.
    void Enter(int scene) {
        // Set before the load, because the scene is built according to the mode.
        dw::StageManager::isInfinityMode = scene == 3;
        rt.LoadScene(scene);
        rt.RunSeconds(2.5);
    }

    // The screen rectangle of a UI element, shown or not.
    engine::Rect ScreenRect(std::string_view name) const {
        // Walks all objects, so hidden ones are found too, and takes the first with that name. The
        // rectangle is relative to the element's position: at x = 100 with r.x = -20 and width 40,
        // it spans 80 to 120.
        for (engine::GameObject* o : rt.AllObjects()) {
            if (o->name == name) {
                const engine::Rect r = engine::RectTransform::Of(*o).rect();
                const engine::Vec3 p = o->transform().position();
                return {p.x + r.x, p.y + r.y, r.width, r.height};
            }
        }
        // The function returns a value, so a fatal ASSERT cannot be used here; the failure is
        // recorded and an empty rectangle goes back to the caller.
        ADD_FAILURE() << "no " << name;
        return {};
    }

    engine::Runtime rt{{.scenes = dw::BuildSceneRegistry()}};
};

TEST_F(ScreenLayout, TheMapNameBannerCoversNoGaugeAndNoButton) {
    for (const int scene : {2, 3}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        const engine::Rect banner = ScreenRect("MapNameBanner");
        // An empty banner could pass the overlap checks without proving anything.
        ASSERT_FALSE(banner.empty());
        for (const char* under : {"HpGauge", "MatchlessBar", "BagButton", "OptionButton"}) {
            EXPECT_FALSE(banner.Overlaps(ScreenRect(under))) << under;
        }
        if (scene == 3) {
            EXPECT_FALSE(banner.Overlaps(ScreenRect("CurrentMeter")));
        }
    }
}

// Two labelled looks on one grid unit print on top of each other (an ore's
// name under its jewel's): every unit kind of the staged maps, as built.
TEST_F(ScreenLayout, NoGridUnitPrintsTwoLabelsOverEachOther) {
    Enter(2);
    engine::SpriteLooks& looks = engine::Graphics::Of(rt).looks();
    for (int code = 0; code < 40; ++code) {
        const auto kind = static_cast<dw::GameTag::UnitType>(code);
        engine::GameObject& unit = rt.Instantiate(dw::scenes::UnitTemplate(rt, kind));
        int labelled = 0;
        // Counts the renderers on the unit object itself; a sprite with no registered look, or one
        // with an empty label, adds 0.
        for (engine::SpriteRenderer* sr : unit.GetComponents<engine::SpriteRenderer>()) {
            const engine::Look* look = looks.Find(sr->sprite());
            labelled += look != nullptr && !look->label.empty() ? 1 : 0;
        }
        EXPECT_LE(labelled, 1) << dw::GameTag::Name(kind);
    }
}

// White text in the lobby stands over the sky and its clouds: each carries
// an outline.
TEST_F(ScreenLayout, WhiteLobbyTextsAreOutlined) {
    Enter(1);
    rt.Tick(kFrame);
    // Weighted brightness, where white gives 1. Pure yellow still counts as light at 0.886, while
    // pure green at 0.587 does not.
    auto light = [](engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.7f; };
    // Counts the UI texts alone, so that the loop cannot pass by finding nothing to check.
    int checked = 0;
    for (engine::Text* t : rt.FindObjectsOfType<engine::Text>()) {
        if (light(t->color()) && !t->text().empty()) {
            ++checked;
            EXPECT_GT(t->outlineWidth, 0) << t->gameObject().name;
        }
    }
    for (engine::WorldText* t : rt.FindObjectsOfType<engine::WorldText>()) {
        if (light(t->color()) && !t->text().empty()) {
            EXPECT_GT(t->outlineWidth, 0) << t->gameObject().name;
        }
    }
    EXPECT_GE(checked, 2) << "the title and the tap-to-start line at least";
}

TEST(PlaceholderLook, TrapSpikesDoNotLookLikeTheJoysticksArrows) {
    engine::Runtime rt({});
    dw::InstallGame(rt, true);
    engine::SpriteLooks& looks = engine::Graphics::Of(rt).looks();
    const engine::Look* spike = looks.Find("TrapSpike");
    const engine::Look* arrow = looks.Find("DirectionArrow");
    ASSERT_NE(spike, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(spike->shape, arrow->shape);
    const float dr = spike->color.r - arrow->color.r;
    const float dg = spike->color.g - arrow->color.g;
    const float db = spike->color.b - arrow->color.b;
    // This is the squared distance, so the colours must lie more than about 0.71 apart: a
    // difference of 0.8 in one channel gives 0.64 and passes, 0.7 gives 0.49 and fails.
    EXPECT_GT(dr * dr + dg * dg + db * db, 0.5f) << "far apart in colour too";
}

}  // namespace
