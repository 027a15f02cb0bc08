#pragma once

namespace engine {
class SpriteLooks;
}  // namespace engine

namespace dw {

// Fills the look table with the game's placeholder art: every sprite name
// the scenes use, as a shape, a colour and a short label.
void AddPlaceholderLooks(engine::SpriteLooks& looks);

}  // namespace dw
