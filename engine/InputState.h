#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/Math.h"

namespace engine {

// The pointer and keys as of the current frame: what is held, and what went
// down or up during the input phase of this frame.
class InputState {
public:
    // Forgets the previous frame's downs and ups.
    void BeginFrame();
    void Apply(const InputEvent& e);

    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerWentDown() const { return pointerDown_; }
    bool pointerWentUp() const { return pointerUp_; }

    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    // The direction the arrow keys and WASD point: each axis -1, 0 or 1
    // (opposite keys cancel), scaled to length 1; zero when none is held.
    // Up is +y, as on the screen and in the world.
    Vec2 virtualStick() const;
    bool virtualStickHeld() const;

private:
    static bool Contains(const std::vector<std::string>& list, std::string_view name);

    Vec2 pointer_;
    bool pointerHeld_ = false;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    std::vector<std::string> held_;
    std::vector<std::string> down_;
    std::vector<std::string> up_;
};

}  // namespace engine
