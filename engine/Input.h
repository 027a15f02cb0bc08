#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {

// Static access to the current runtime's input (the mouse plays the
// finger). Positions are pixels of the logical screen, origin at the
// bottom-left, ready for Camera::ScreenToWorldPoint. "Down" and "up" hold
// for the one frame whose input phase saw them.
class Input {
public:
    static Vec2 pointerPosition();
    static bool pointerHeld();
    static bool pointerWentDown();
    static bool pointerWentUp();

    // Key names as in InputEvent ("W", "Left", "Escape", ...).
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // Arrow keys and WASD as a joystick direction (length 1, or zero); the
    // game's joystick treats it like a drag.
    static Vec2 virtualStick();
    static bool virtualStickHeld();

    // Escape: the phone's back key, which opens the options.
    static bool backKeyWentDown() { return GetKeyDown("Escape"); }
};

}  // namespace engine
