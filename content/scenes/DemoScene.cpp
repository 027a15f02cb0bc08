#include "content/Captions.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/SceneTable.h"
#include "engine/Canvas.h"
#include "game/shell/DebugSceneSwitcher.h"

namespace dw {

// The demonstration scene: nothing in the game's flow leads here; the
// lobby's debug button does.
void BuildDemoScene(engine::Runtime& rt) {
    scenes::AddMainCamera(rt, {0, 0}, 11);
    auto& switcher = scenes::AddDebugSceneSwitcher(rt);
    engine::Canvas& canvas = scenes::AddScreenCanvas(rt, "DemoCanvas", 0);
    scenes::AddLabel(rt, "Caption", canvas.transform(), {0.5f, 0.5f}, {0, 200}, {1100, 160},
                     Captions::Of(rt, "DemoTitle"), 80);
    scenes::AddButton(rt, "LobbyButton", canvas.transform(), {0.5f, 0.5f}, {0, -100},
                      Captions::Of(rt, "Lobby"), &switcher, "DebugSceneSwitcher::GoToLoby");
}

}  // namespace dw
