#pragma once

namespace engine {
class GameObject;
class Runtime;
class Transform;
}  // namespace engine

namespace dw {
class AcquireEffectManager;
}

namespace dw::scenes {

// The wallet and the relic table, which the lobby and both game scenes
// carry. After the tuning values and the display texts.
void AddWallet(engine::Runtime& runtime);

// The game scene's pick-up effects: the manager with its nineteen fly
// templates, the water splash, the key-use effect, the bag icon the images
// fly into and the camera that draws that space. After the object pools
// (the manager makes its pools when it is created) and after the hero, when
// there is one, whose object the key-use effect starts from.
AcquireEffectManager& AddAcquireEffects(engine::Runtime& runtime);

// The hint a gold box shows when it is hit without a key: an inactive
// object under `goldBox` whose child carries NoGoldKeyEffect. The gold box
// activates the returned object.
engine::GameObject& AddNoGoldKeyHint(engine::Runtime& runtime, engine::Transform& goldBox);

}  // namespace dw::scenes
