#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
class Text;
}  // namespace engine

namespace dw::scenes {

// The lobby's top bar with the wallet's gold and diamond totals, drawn over
// the lobby's panels so the totals stay in sight while a shop is open.
// After the wallet. Returns the gold label, which the stat shop counts down
// as it pays.
engine::Text& AddLobbyTopMoneyPanel(engine::Runtime& runtime);

// The state dump's "topMoney" section (null outside the lobby): the gold
// and diamond labels as shown.
void AddTopMoneySection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
