#pragma once

namespace engine {
class Runtime;
class ScriptDriver;
}  // namespace engine

namespace dw::scenes {

// The lobby's idle reward: TimeRewardManager with its panel (resting
// closed) and the reward's button at the screen's left edge, hidden until
// the relic shop shows it (while the TimeReward relic is owned), with the
// notice mark on it. After the wallet and the sound player. The relic shop
// shows the button through RelicShopUIManager::timeRewardButton; when the
// scene has no relic shop yet, one is made here for it.
void AddLobbyTimeRewardPanel(engine::Runtime& runtime);

// The idle reward's button bindings, which the scene data names.
void InstallTimeRewardBindings(engine::Runtime& runtime);

// The headless dump's "timeReward" section, null outside the lobby:
// possible, gold, jewels (ruby to opal), preNow and lastCollection (the
// saved dates' texts as held), playSeconds, button (its button shown),
// open, notice, lock, and the labels' texts (remain, remainShown,
// playTime, goldText, jewelTexts, goldRate, jewelRate).
void AddTimeRewardSection(engine::ScriptDriver& driver);

}  // namespace dw::scenes
