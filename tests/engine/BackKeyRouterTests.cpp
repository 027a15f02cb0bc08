/*
 * Checks which handler receives a press of the back key. Each test opens panels as objects with a
 * handler, presses Escape through the event system and compares the list of names that heard it.
 * The order in which panels become active decides the target, with fallback handlers ranked behind
 * ordinary ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BackKeyHandler.h"
#include "engine/BackKeyRouter.h"
#include "engine/EventSystem.h"
#include "engine/Runtime.h"

namespace {

using engine::BackKeyHandler;

// Panels as the back key sees them: each a handler that records its name.
class BackKey : public ::testing::Test {
protected:
    // A holding panel gets no listener: it still takes the key, so nothing is recorded and nothing
    // behind it hears the press. The listener copies the name, since the parameter is a reference
    // that may not outlive this call.
    BackKeyHandler& Panel(const std::string& name, bool fallback = false, bool holds = false) {
        engine::GameObject& object = rt.CreateObject(name);
        auto& handler = object.AddComponent<BackKeyHandler>();
        handler.fallback = fallback;
        if (!holds) {
            handler.onBack.AddListener([this, name] { heard.push_back(name); });
        }
        return handler;
    }
    // Down and up each get their own frame, so the key is released before the next call and that
    // one counts as a new press.
    void Press() {
        auto& events = engine::EventSystem::Of(rt);
        events.KeyDown("Escape");
        rt.Tick(1.0 / 60);
        events.KeyUp("Escape");
        rt.Tick(1.0 / 60);
    }

    engine::Runtime rt{{}};
    // Names pile up over all presses of a test, so later expectations repeat the earlier entries.
    std::vector<std::string> heard;
};

TEST_F(BackKey, GoesToThePanelOpenedLastAndToNoOther) {
    BackKeyHandler& stage = Panel("Stage");
    BackKeyHandler& options = Panel("Options");
    Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Options"}));

    // Closed and opened again, the stage panel is on top.
    stage.gameObject().SetActive(false);
    stage.gameObject().SetActive(true);
    Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Options", "Stage"}));

    stage.gameObject().SetActive(false);
    Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Options", "Stage", "Options"}));
    // Disabling the component alone, with its object still active, also takes the panel out of the
    // running.
    options.SetEnabled(false);
    Press();
    EXPECT_EQ(heard.size(), 3u) << "nothing open, nothing hears it";
}

TEST_F(BackKey, TheFallbackHearsItOnlyWithNothingOpenAndAHolderKeepsIt) {
    Panel("OpenOptions", true);
    BackKeyHandler& result = Panel("Result", false, true);
    Press();
    EXPECT_TRUE(heard.empty()) << "the result holds the key";
    result.gameObject().SetActive(false);
    Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"OpenOptions"}));

    // A fallback enabled after a panel still gives way to it.
    BackKeyHandler& stage = Panel("Stage");
    Panel("LaterFallback", true);
    Press();
    EXPECT_EQ(heard.back(), "Stage");
    stage.gameObject().SetActive(false);
    Press();
    // With two fallbacks left, the one enabled later wins, the same order as among ordinary
    // panels.
    EXPECT_EQ(heard.back(), "LaterFallback");
}

TEST_F(BackKey, OnePressReachesOneHandlerEvenWhenItOpensAnother) {
    BackKeyHandler& opener = Panel("Opener", true);
    BackKeyHandler* opened = nullptr;
    // Opens an ordinary panel while the press is still being delivered. That panel outranks the
    // fallback from then on, but must not receive the press that created it.
    opener.onBack.AddListener([&] { opened = &Panel("Opened"); });
    Press();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"Opener"})) << "the new panel waits for the next";
    Press();
    EXPECT_EQ(heard.back(), "Opened");
    EXPECT_EQ(engine::BackKeyRouter::Of(rt).Target(), opened);
}

}  // namespace
