/*
 * Feeds text commands to a script driver and checks what they do to a canvas button and to the
 * polled input state. The fixture adds the scene's input commands to the driver and wires the
 * button's click to a counter, so a tap that lands shows as one more hit. Run hands back an empty
 * string on success and the error text otherwise, so a failed expectation prints the reason.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/ScriptDriver.h"
#include "tests/engine/UiTestScene.h"

namespace {

struct Counter : engine::Component {
    int hits = 0;
    void Hit() { ++hits; }
};

// The driver's input commands, as the README gives them.
struct DriverInput : ::testing::Test {
    uitest::UiScene scene;
    engine::ScriptDriver driver{scene.rt};
    Counter* counter = nullptr;
    engine::Button* button = nullptr;

    void SetUp() override {
        scene.events.AddScriptCommands(driver);
        scene.rt.bindings().Bind<Counter>("Counter::Hit", &Counter::Hit);
        counter = &scene.rt.CreateObject("Counter").AddComponent<Counter>();
        auto& canvas = scene.AddCanvas("Canvas", "UI");
        auto& image = scene.AddImage(canvas.transform(), "PlayButton", {200, -300}, {300, 120});
        button = &image.gameObject().AddComponent<engine::Button>();
        button->onClick.AddBinding(*counter, "Counter::Hit");
    }
    std::string Run(const std::string& script) {
        const auto r = driver.Run(script);
        return r.ok ? "" : r.error;
    }
};

TEST_F(DriverInput, TapFindsObjectsByNameOrByBoundMethod) {
    EXPECT_EQ(Run("tap PlayButton"), "");
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(Run("tap Counter::Hit"), "");
    EXPECT_EQ(counter->hits, 2);
    button->SetInteractable(false);
    EXPECT_NE(Run("tap Counter::Hit"), "") << "a button that cannot be used is not a target";
    EXPECT_NE(Run("tap Nowhere"), "");
    EXPECT_EQ(counter->hits, 2);
}

TEST_F(DriverInput, PointerUpReleasesWhereThePointerIs) {
    // The button's offset added to the screen centre (621, 1104), so the press lands at (821,
    // 804).
    const engine::Vec2 at = {621 + 200, 1104 - 300};
    // The up carries no coordinates, so the click counts only if the release happens where the
    // press did.
    EXPECT_EQ(Run("pointer down " + std::to_string(at.x) + " " + std::to_string(at.y) +
                  "\nframes 1\npointer up\nframes 1"),
              "");
    EXPECT_EQ(counter->hits, 1);
    EXPECT_NE(Run("pointer press 1 2"), "");
}

TEST_F(DriverInput, KeysDriveTheVirtualStick) {
    EXPECT_EQ(Run("key Right down\nframes 1"), "");
    EXPECT_GT(engine::Input::virtualStick().x, 0);
    EXPECT_EQ(Run("key Right up\nframes 1"), "");
    EXPECT_FALSE(engine::Input::virtualStickHeld());

    EXPECT_NE(Run("key Right hold"), "");
}

}  // namespace
