/*
 * Runs the staged game scene as a whole and checks that the hero's parts work together in it:
 * health label, sight panel, joystick input, following camera and shake. The fixture clears the
 * statics and fills the saved values first, then passes through scene 0 into scene 2, so each test
 * begins with a live hero one frame into the scene. Tests reach the components through their
 * static instances and drive play with pointer events and simulated time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/GameSetup.h"
#include "content/scenes/SceneTable.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/hero/CameraShaker.h"
#include "game/hero/JoyStick.h"
#include "game/hero/PlayerBlackOut.h"
#include "game/hero/PlayerControl.h"
#include "game/hero/PlayerHeath.h"
#include "game/hero/PlayerHeathUI.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/RelicStat.h"
#include "game/world/InfinityStat.h"
#include "game/world/Matrix.h"
#include "game/world/StageManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The staged game scene as the game builds it, entered from the lobby.
class GameSceneHero : public testing::Test {
protected:
    // Resets and saved values come before the first LoadScene because a hero stat is computed
    // once, when its component is created; set later, they would not reach it.
    GameSceneHero() {
        dw::InstallGame(rt, true);
        dw::RelicStat::ResetForNewRun();
        dw::InfinityStat::ResetForNewRun();
        dw::PlayerStat::ResetForNewRun();
        engine::PlayerPrefs::SetBool("Tutorial", true);
        engine::PlayerPrefs::SetInt("Stage", 1);
        engine::PlayerPrefs::SetInt("Relic_Level9", 2);  // LargeSight
        rt.LoadScene(0);
        rt.Tick(kFrame);
        rt.Tick(kFrame);
        rt.LoadScene(2);
        rt.Tick(kFrame);
    }
    // Both are statics that outlive the runtime, so a value left here would leak into the next
    // test in the same process.
    ~GameSceneHero() override {
        dw::StageManager::isInfinityMode = false;
        dw::RelicStat::ResetForNewRun();
    }

    engine::GameObject& Hero() const { return dw::PlayerControl::instance->gameObject(); }

    // A drag on the joystick area from the lower middle of the screen.
    void Drag(engine::Vec2 toward, double seconds) {
        auto& events = engine::EventSystem::Of(rt);
        constexpr engine::Vec2 kPress{621, 700};
        events.PointerDown(kPress);
        // Screen y grows upward: a drag of {0, -1} goes from (621, 700) to (621, 450).
        events.PointerMove(kPress + toward * 250);
        rt.RunSeconds(seconds);
        events.PointerUp(kPress + toward * 250);
        rt.Tick(kFrame);
    }

    engine::Runtime rt{{.scenes = dw::BuildSceneRegistry()}};
};

TEST_F(GameSceneHero, TheHeroStartsOnTheEntryCellWithAFullGauge) {
    ASSERT_EQ(rt.activeScene().buildIndex, 2);
    ASSERT_TRUE(dw::PlayerHeath::instance);
    EXPECT_EQ(Hero().tag, "Player");
    EXPECT_EQ(Hero().transform().position(), engine::Vec3(0, 0, 0));
    const engine::Text* label = dw::PlayerHeathUI::instance->hpText.Get();
    ASSERT_NE(label, nullptr);
    // Level 1 gives 110.41 health, and the label shows both halves without the fraction.
    EXPECT_EQ(label->text(), "110/110");
    ASSERT_TRUE(dw::JoyStick::instance);
    EXPECT_FALSE(dw::JoyStick::instance->joyStick->activeSelf());
}

TEST_F(GameSceneHero, TheSightPanelWidensWithTheLargeSightRelic) {
    const engine::GameObject* panel = dw::PlayerBlackOut::instance->blackOutPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dw::PlayerBlackOut::instance->lv, 2);
    EXPECT_EQ(panel->transform().localScale(), engine::Vec3(1.4f, 2.0f, 0));
}

TEST_F(GameSceneHero, ADragDownStepsOrDigsAndTheCameraFollows) {
    const int row = dw::Matrix::playerYIdx;
    const float health = dw::PlayerHeath::instance->currentHp;
    Drag({0, -1}, 1.2);
    EXPECT_FALSE(dw::JoyStick::instance->joyStick->activeSelf()) << "hidden on release";
    // Rows count downward, so a step down raises the index, while a dig costs health. Either
    // result passes, as the cell below may be open or filled.
    const bool moved = dw::Matrix::playerYIdx > row;
    const bool dug = dw::PlayerHeath::instance->currentHp < health;
    EXPECT_TRUE(moved || dug);
    // Gives the step and the camera time to come to rest before positions are compared.
    rt.RunSeconds(0.3);
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->transform().position().y, Hero().transform().position().y, 1e-4);
    // Row 1 lies at y = -1.68, row 2 at -3.36.
    EXPECT_NEAR(Hero().transform().position().y,
                -1.68f * static_cast<float>(dw::Matrix::playerYIdx), 1e-3);
}

TEST_F(GameSceneHero, AShakeMovesTheCameraInsideTheFollowedRig) {
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    dw::CameraShaker::instance->ShakePosition(1, 0.3f, 50, 90);
    rt.RunSeconds(0.3);
    // The local position is the offset within the rig, so following the hero does not count as a
    // shake.
    EXPECT_NE(cam->transform().localPosition(), engine::Vec3::zero());
    rt.RunSeconds(1);
    EXPECT_EQ(cam->transform().localPosition(), engine::Vec3::zero());
    // With the local offset back at zero, the -10 comes from the parent rig.
    EXPECT_NEAR(cam->transform().position().z, -10, 1e-5);
}

TEST_F(GameSceneHero, TheJoystickOutlivesTheSceneAndALaterCopyGivesWay) {
    dw::JoyStick* first = dw::JoyStick::instance.Get();
    rt.LoadScene(2);
    rt.Tick(kFrame);
    rt.Tick(kFrame);
    EXPECT_EQ(dw::JoyStick::instance.Get(), first);
    // The instance alone would not reveal a second joystick left behind, so the objects are
    // counted.
    int sticks = 0;
    for (engine::GameObject* o : rt.AllObjects()) {
        sticks += o->GetComponent<dw::JoyStick>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(sticks, 1);
    // The kept joystick shows for the new scene's hero.
    auto& events = engine::EventSystem::Of(rt);
    events.PointerDown({621, 700});
    rt.RunFrames(2);
    EXPECT_TRUE(first->joyStick->activeSelf());
    events.PointerUp({621, 700});
    rt.RunFrames(1);
    EXPECT_FALSE(first->joyStick->activeSelf());
}

}  // namespace
