#include "content/Captions.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "engine/Bindings.h"
#include "engine/Canvas.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/Event/QuellanTracker.h"
#include "game/services/TestCaller.h"
#include "game/services/TestEventCaller.h"

namespace dw {

// The library's test scene: nothing in the game's flow leads here (the
// driver loads it by name). At its start the test caller runs the library's
// start-up calls and the event caller reports one rewarded-video view; its
// buttons open the privacy window and lead to the demonstration and the
// staged game scenes.
void BuildTestScene(engine::Runtime& rt) {
    engine::Bindings& bindings = rt.bindings();
    if (!bindings.Has("TestCaller::goToDemoScene")) {
        bindings.Bind("TestCaller::goToDemoScene", &TestCaller::goToDemoScene);
        bindings.Bind("TestCaller::goToGameScene", &TestCaller::goToGameScene);
        bindings.Bind("TestCaller::showGDPRWindow", &TestCaller::showGDPRWindow);
    }
    scenes::AddMainCamera(rt, {0, 0}, 11);
    auto& caller = rt.CreateObject("TestCaller").AddComponent<TestCaller>();
    engine::GameObject& events = rt.CreateObject("TestEventCaller");
    auto& tracker = events.AddComponent<Quellan::Event::QuellanTracker>();
    tracker.type = Quellan::Event::TrackerEventType::SEE_ADS_REWARD;
    events.AddComponent<TestEventCaller>().tracker = tracker.RefTo(&tracker);

    engine::Canvas& canvas = scenes::AddScreenCanvas(rt, "TestCanvas", 0);
    scenes::AddLabel(rt, "Caption", canvas.transform(), {0.5f, 0.5f}, {0, 300}, {1100, 160},
                     Captions::Of(rt, "TestScene"), 80);
    scenes::AddButton(rt, "DemoSceneButton", canvas.transform(), {0.5f, 0.5f}, {0, 0},
                      Captions::Of(rt, "Demo"), &caller, "TestCaller::goToDemoScene");
    scenes::AddButton(rt, "GameSceneButton", canvas.transform(), {0.5f, 0.5f}, {0, -200},
                      Captions::Of(rt, "Stage"), &caller, "TestCaller::goToGameScene");
    scenes::AddButton(rt, "PrivacyWindowButton", canvas.transform(), {0.5f, 0.5f}, {0, -400},
                      Captions::Of(rt, "Privacy"), &caller, "TestCaller::showGDPRWindow");
}

}  // namespace dw
