#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace engine {

// One input event as the window or the headless driver reports it. Pointer
// positions are pixels of the logical screen, origin at the bottom-left.
// Key names: capital letters ("W"), digits, "Left", "Right", "Up", "Down",
// "Escape", "Space", "Return"; compared without regard to case.
struct InputEvent {
    enum class Kind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    Vec2 position;
    std::string key;
};

}  // namespace engine
