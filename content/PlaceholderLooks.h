#pragma once

#include <string_view>
#include <vector>

namespace engine {
class SpriteLooks;
}  // namespace engine

namespace dw {

// Fills the look table with the game's placeholder art: every sprite name
// the scenes use, as a shape, a colour and a short label in `language`
// ("korean" or "english"). Called again, it replaces the labels.
void AddPlaceholderLooks(engine::SpriteLooks& looks, std::string_view language = "english");
// The looks' labels as the table writes them: caption keys and symbols.
std::vector<std::string_view> PlaceholderLookLabels();

}  // namespace dw
