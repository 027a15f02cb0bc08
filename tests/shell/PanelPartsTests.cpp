/*
 * Steps panel and highlight animations frame by frame and compares scale or alpha with the values
 * expected at those times. The pop-up tests share a paused runtime, which shows that the pulse
 * follows real time. Its opening starts when the build ends or the parent is activated again, and
 * its close ends by deactivating that parent. The two highlight effects run through one
 * parameterised test, each with its own low alpha and fade times.
 */
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "game/shell/NoticeMark.h"
#include "game/shell/PopUpPanelEffect.h"
#include "game/shell/PyramidEnteranceEffect.h"

namespace {

using dw::PopUpPanelEffect;

constexpr double kFrame = 1.0 / 60;

// A paused game (time scale 0) with a panel under a parent that the close
// deactivates. The panel rests at scale 2.
struct PausedPanel {
    PausedPanel() {
        rt.clock().SetTimeScale(0);
        rt.BeginBuild();
        parent = &rt.CreateObject("Options");
        engine::GameObject& panel = rt.CreateObject("Panel", &parent->transform());
        // Set before the effect comes alive, as it takes this as its resting scale. The factors
        // below then give a peak of 2 x 1.2 = 2.4 and a closed scale of 2 x 0.5 = 1.
        panel.transform().SetLocalScale({2, 2, 1});
        rect = &engine::RectTransform::Of(panel);
        effect = &panel.AddComponent<PopUpPanelEffect>();
        effect->panelRtr = rect->RefTo(rect);
        effect->multipleValue = 1.2f;
        effect->closeMultipleValue = 0.5f;
        effect->panelParent = parent->ref();
        rt.EndBuild();  // created and enabled: the open pulse starts
    }
    float scale() const { return rect->transform().localScale().x; }

    engine::Runtime rt{{}};
    engine::GameObject* parent = nullptr;
    engine::RectTransform* rect = nullptr;
    PopUpPanelEffect* effect = nullptr;
};

// The peak comes after 3 frames (0.05 s) and rest after 9 (0.15 s). On game time, stopped here,
// the scale would stay at 2.
TEST(PopUpPanelEffect, OpenPulseRunsOnRealTimeWhilePaused) {
    PausedPanel p;
    EXPECT_FLOAT_EQ(p.effect->startScale.x, 2);
    EXPECT_FLOAT_EQ(p.effect->closeEndScale.x, 1);
    p.rt.RunFrames(1);
    EXPECT_GT(p.scale(), 2);
    EXPECT_LT(p.scale(), 2.4f);
    p.rt.RunFrames(2);  // 0.05 s
    EXPECT_NEAR(p.scale(), 2.4f, 1e-3);
    p.rt.RunFrames(3);  // half-way back
    EXPECT_GT(p.scale(), 2);
    EXPECT_LT(p.scale(), 2.4f);
    p.rt.RunFrames(3);  // 0.15 s
    EXPECT_NEAR(p.scale(), 2, 1e-3);
    EXPECT_TRUE(p.parent->activeSelf());
}

// The first 9 frames let the opening finish. The close then rises for 3 frames and shrinks for 6:
// the parent must still be active after the eighth and inactive after the ninth.
TEST(PopUpPanelEffect, ClosePulsesThenShrinksAndDeactivatesTheParent) {
    PausedPanel p;
    p.rt.RunFrames(9);
    p.effect->DoCloseAnim();
    p.rt.RunFrames(3);
    EXPECT_NEAR(p.scale(), 2.4f, 1e-3);
    p.rt.RunFrames(5);
    EXPECT_TRUE(p.parent->activeSelf());
    EXPECT_GT(p.scale(), 1);
    p.rt.RunFrames(1);  // 0.15 s
    EXPECT_NEAR(p.scale(), 1, 1e-3);
    EXPECT_FALSE(p.parent->activeSelf());
}

TEST(PopUpPanelEffect, CloseDuringTheOpenPulseRestartsFromRestAndReopenStartsAtRest) {
    PausedPanel p;
    p.rt.RunFrames(2);  // mid-way up
    p.effect->DoCloseAnim();
    EXPECT_FLOAT_EQ(p.scale(), 2);  // cut short, back at rest
    p.rt.RunFrames(9);
    EXPECT_FALSE(p.parent->activeSelf());
    EXPECT_NEAR(p.scale(), 1, 1e-3);

    // The close left the scale at 1, so activation itself has to put it back to 2 before the pulse
    // starts.
    p.parent->SetActive(true);  // opens again, from the resting scale
    EXPECT_FLOAT_EQ(p.scale(), 2);
    p.rt.RunFrames(3);
    EXPECT_NEAR(p.scale(), 2.4f, 1e-3);
    p.rt.RunFrames(6);
    EXPECT_NEAR(p.scale(), 2, 1e-3);
}

struct BlinkCase {
    const char* what;
    bool pyramid;
    float low;
    double downSeconds;
    double upSeconds;
};

class HighlightBlink : public testing::TestWithParam<BlinkCase> {};

TEST_P(HighlightBlink, LoopsItsTwoFadesWithoutEnd) {
    engine::Runtime rt({});
    rt.BeginBuild();
    engine::GameObject& o = rt.CreateObject("Mark");
    auto& sr = o.AddComponent<engine::SpriteRenderer>();
    if (GetParam().pyramid) {
        o.AddComponent<dw::PyramidEnteranceEffect>().sr = sr.RefTo(&sr);
    } else {
        o.AddComponent<dw::NoticeMark>().sr = sr.RefTo(&sr);
    }
    rt.EndBuild();
    // Three rounds show that the fades repeat and that their timing does not drift out of the
    // tolerance.
    for (int loop = 0; loop < 3; ++loop) {
        rt.RunSeconds(GetParam().downSeconds);
        EXPECT_NEAR(sr.color().a, GetParam().low, 0.02) << "loop " << loop;
        rt.RunSeconds(GetParam().upSeconds);
        EXPECT_NEAR(sr.color().a, 1, 0.02) << "loop " << loop;
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, HighlightBlink,
                         testing::Values(BlinkCase{"NoticeMark", false, 0, 1, 0.9},
                                         BlinkCase{"PyramidEnteranceEffect", true, 0.15f, 1, 2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

}  // namespace
