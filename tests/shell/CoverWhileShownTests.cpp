/*
 * Checks that a panel with CoverWhileShown hides the named buttons while it is active and
 * afterwards restores those it hid itself. Lobby builds the scene and keeps references to its
 * objects; the tests switch the panel and read the buttons' own active flags. A second scene is
 * there to be loaded while the panel is still showing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Runtime.h"
#include "game/shell/CoverWhileShown.h"

namespace {

using engine::GameObject;
using engine::Runtime;

// A lobby with two buttons drawn over a camera-drawn panel: one showing, one
// the game had put away before the panel opened, and a panel that covers
// both while it shows.
struct Lobby {
    // The scene callback stores this and fills the references while LoadScene runs below, so a
    // Lobby must stay at its address as long as scene 0 can be loaded.
    Lobby() {
        engine::SceneRegistry scenes;
        scenes.Add(0, "Lobby", [this](Runtime& r) {
            endless = r.CreateObject("EndlessButton").ref();
            GameObject& freeKeys = r.CreateObject("FreeKeysButton");
            freeKeys.SetActive(false);
            keys = freeKeys.ref();
            GameObject& shop = r.CreateObject("ShopPanel");
            // Switched off before the component is added, so covering begins when a test first
            // shows the panel.
            shop.SetActive(false);
            // The last name matches no object; it must be passed over without disturbing the other
            // two.
            shop.AddComponent<dw::CoverWhileShown>().covered = {"EndlessButton", "FreeKeysButton",
                                                                "NoSuchButton"};
            panel = shop.ref();
        });
        scenes.Add(1, "Game", [](Runtime& r) { r.CreateObject("Hero"); });
        rt = std::make_unique<Runtime>(
            engine::Runtime::Options{.seed = 1, .prefs = nullptr, .scenes = std::move(scenes)});
        rt->LoadScene(0);
    }
    engine::Ref<GameObject> endless, keys, panel;
    std::unique_ptr<Runtime> rt;
};

TEST(CoverWhileShown, PutsTheCoveringButtonsAwayWhileShownAndBringsBackOnlyThoseItHid) {
    Lobby lobby;
    ASSERT_TRUE(lobby.endless && lobby.keys && lobby.panel);

    lobby.panel.Get()->SetActive(true);
    // No frame is run in between: hiding and restoring have to happen within SetActive itself.
    EXPECT_FALSE(lobby.endless.Get()->activeSelf());
    EXPECT_FALSE(lobby.keys.Get()->activeSelf());

    lobby.panel.Get()->SetActive(false);
    EXPECT_TRUE(lobby.endless.Get()->activeSelf());
    EXPECT_FALSE(lobby.keys.Get()->activeSelf()) << "it was away before the panel opened";

    // A second opening covers again.
    lobby.panel.Get()->SetActive(true);
    EXPECT_FALSE(lobby.endless.Get()->activeSelf());
    lobby.panel.Get()->SetActive(false);
    EXPECT_TRUE(lobby.endless.Get()->activeSelf());
}

TEST(CoverWhileShown, LeavingTheSceneWhileShownIsSafe) {
    Lobby lobby;
    lobby.panel.Get()->SetActive(true);
    // The panel and the button it hid go away together, so there may be nothing left to restore.
    // The references must turn empty and the new scene must still run a frame.
    lobby.rt->LoadScene(1);
    lobby.rt->Tick(1.0 / 60);
    EXPECT_FALSE(lobby.endless);
    EXPECT_FALSE(lobby.panel);
    EXPECT_NE(lobby.rt->Find("Hero"), nullptr);
}

}  // namespace
