/*
 * Queues key and pointer events on a UI scene, ticks the runtime and reads the result through the
 * static Input calls. A queued event is not visible until a tick delivers it, and the went-down
 * and went-up answers hold for that one frame, so the checks are placed tick by tick. The last
 * test sends the same kinds of events as driver commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/ScriptDriver.h"
#include "tests/engine/UiTestScene.h"

namespace {

using engine::Input;
using engine::Vec2;
using uitest::UiScene;

struct StickCase {
    std::vector<const char*> keys;
    Vec2 stick;
};

class KeyStick : public ::testing::TestWithParam<StickCase> {};

TEST_P(KeyStick, ArrowsAndWasdPointTheVirtualStick) {
    const StickCase& c = GetParam();
    UiScene s;
    for (const char* k : c.keys) {
        s.events.KeyDown(k);
    }
    s.rt.Tick(1.0 / 60);
    const Vec2 stick = Input::virtualStick();
    EXPECT_NEAR(stick.x, c.stick.x, 1e-6);
    EXPECT_NEAR(stick.y, c.stick.y, 1e-6);
    // Opposite keys cancel to (0, 0), and the stick then counts as not held even though keys are
    // down.
    EXPECT_EQ(Input::virtualStickHeld(), c.stick.x != 0 || c.stick.y != 0);
}

// One over the square root of two: two keys at a right angle give a stick of length 1, not 1.41.
constexpr float kD = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyStick,
    ::testing::Values(StickCase{{}, {0, 0}}, StickCase{{"Left"}, {-1, 0}}, StickCase{{"D"}, {1, 0}},
                      StickCase{{"W"}, {0, 1}}, StickCase{{"Down"}, {0, -1}},
                      StickCase{{"Up", "Right"}, {kD, kD}}, StickCase{{"a", "s"}, {-kD, -kD}},
                      StickCase{{"Left", "Right"}, {0, 0}}, StickCase{{"Left", "D", "W"}, {0, 1}},
                      StickCase{{"Escape", "Space"}, {0, 0}}));

TEST(Input, DownAndUpLastOneFrameWhileHeldLasts) {
    UiScene s;
    s.events.KeyDown("Escape");
    s.rt.Tick(1.0 / 60);
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::backKeyWentDown());
    // The lower-case name finds the key pressed as Escape, so case does not matter.
    EXPECT_TRUE(Input::GetKey("escape"));
    s.events.KeyDown("Escape");  // key repeat
    s.rt.Tick(1.0 / 60);
    // The key was already held, so the repeat is no fresh press.
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    s.events.KeyUp("Escape");
    s.rt.Tick(1.0 / 60);
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));
    s.rt.Tick(1.0 / 60);
    EXPECT_FALSE(Input::GetKeyUp("Escape"));
}

TEST(Input, ThePointerIsSeenFromTheFrameItArrivesIn) {
    UiScene s;
    s.events.PointerDown({100, 200});
    EXPECT_FALSE(Input::pointerHeld());  // queued until the frame's input phase
    s.rt.Tick(1.0 / 60);
    EXPECT_TRUE(Input::pointerWentDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 200}));
    s.events.PointerMove({150, 250});
    s.rt.Tick(1.0 / 60);
    EXPECT_FALSE(Input::pointerWentDown());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{150, 250}));
    s.events.PointerUp({160, 260});
    s.rt.Tick(1.0 / 60);
    EXPECT_TRUE(Input::pointerWentUp());
    EXPECT_FALSE(Input::pointerHeld());
}

// Components read the pointer in their updates of the same frame, as the
// hero's joystick does in its physics-step routine.
TEST(Input, UpdatesSeeTheFramesInput) {
    struct Reader : engine::Component {
        void FixedUpdate() override { seen.push_back(Input::pointerHeld()); }
        std::vector<bool> seen;
    };
    UiScene s;
    auto& reader = s.rt.CreateObject("reader").AddComponent<Reader>();
    s.rt.Tick(0.02);
    s.events.PointerDown({1, 1});
    s.rt.Tick(0.02);
    // Each 0.02 s tick runs one physics step; the press was queued after the first and is already
    // visible in the second tick's step.
    EXPECT_EQ(reader.seen, (std::vector<bool>{false, true}));
}

TEST(Input, HeadlessCommandsFeedTheSameEvents) {
    UiScene s;
    auto& canvas = s.AddCanvas("Canvas", "UI");
    auto& button = s.AddImage(canvas.transform(), "Play", {0, 0}, {200, 100})
                       .gameObject()
                       .AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    engine::ScriptDriver driver(s.rt);
    s.events.AddScriptCommands(driver);
    // The button is 200 wide around x 621, so it reaches from 521 to 721. The tap clicks it; the
    // second press begins on it but is released at 900, outside, and adds no click.
    const auto result = driver.Run(
        "tap 621 1104\n"
        "frames 1\n"
        "pointer down 621 1104\n"
        "pointer up 900 1104\n"
        "key down Right\n"
        "frames 1\n");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::virtualStick(), (Vec2{1, 0}));
    // A missing coordinate, an unknown pointer action, a number that does not parse and an unknown
    // key action must each make the run fail.
    for (const char* bad : {"tap 1", "pointer press 1 2", "pointer down x 2", "key hold W"}) {
        EXPECT_FALSE(driver.Run(bad).ok) << bad;
    }
}

}  // namespace
