#pragma once

#include <string_view>

#include "engine/Math.h"

namespace dw {

// Where the sound players' one-shot sounds are heard.
class SoundPoint {
public:
    SoundPoint() = delete;

    // The depth of the cameras: positional sounds are placed on its plane.
    static constexpr float kCameraDepth = -10;

    // At the main camera's position now; at the listener when the scene has
    // no camera.
    static void PlayAtCamera(std::string_view clip, float volume);
    // At (x, y, -10) of a world position; its z is ignored.
    static void PlayAt(std::string_view clip, engine::Vec3 position, float volume);
};

}  // namespace dw
