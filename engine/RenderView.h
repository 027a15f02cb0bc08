#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/Rect.h"

namespace engine {

class Camera;

// How one pass maps world units onto the logical screen: through a camera
// (orthographic, unrotated) or, for overlay canvases, one unit per pixel.
struct RenderView {
    const Camera* camera = nullptr;  // nullptr: overlay
    Vec2 cameraPosition;
    Vec2 pixelCenter;  // where the camera's position lands on the screen
    float pixelsPerUnit = 1;
    Rect clip;  // screen pixels
    std::int16_t sortingLayer = 0;
    std::int32_t sortingOrder = 0;

    Vec2 ToScreen(Vec3 world) const {
        if (!camera) {
            return {world.x, world.y};
        }
        return {pixelCenter.x + (world.x - cameraPosition.x) * pixelsPerUnit,
                pixelCenter.y + (world.y - cameraPosition.y) * pixelsPerUnit};
    }
    Vec3 ToWorld(Vec2 screen, float z = 0) const {
        if (!camera) {
            return {screen.x, screen.y, z};
        }
        return {cameraPosition.x + (screen.x - pixelCenter.x) / pixelsPerUnit,
                cameraPosition.y + (screen.y - pixelCenter.y) / pixelsPerUnit, z};
    }
};

// A colour as tinted by another (channel by channel), as every renderer
// combines a look's colour with its own.
constexpr Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
