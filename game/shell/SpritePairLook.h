#pragma once

#include <array>
#include <string>

#include "engine/Image.h"
#include "engine/Ref.h"

namespace dw {

// A widget holder's two-sprite look: entry 0 for true (on, or held down),
// entry 1 for false. A lapsed image is left alone.
inline void ShowSpritePair(const engine::Ref<engine::Image>& image,
                           const std::array<std::string, 2>& sprites, bool isOn) {
    if (engine::Image* picture = image.Get()) {
        picture->SetSprite(sprites[isOn ? 0 : 1]);
    }
}

}  // namespace dw
