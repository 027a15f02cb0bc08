#pragma once

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The lobby's stage selection: the metre counter and skill holder, the
// analytics and attribution services a stage start reports to, and the
// stage-selection panel, which a tap on the pyramid opens. Call it after
// the world managers and the scenery, whose pyramid it makes tappable.
void AddLobbyStagePanel(engine::Runtime& runtime);

}  // namespace dw::scenes
