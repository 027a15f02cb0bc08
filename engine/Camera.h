#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/LayerMask.h"
#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/RenderView.h"

namespace engine {

class Graphics;

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking down +z at its object's position. Cameras
// draw in order of depth, lowest first, each into its viewport rectangle.
class Camera : public Component {
public:
    // Half the height of the view, in world units.
    float orthographicSize = 5;
    // Only orthographic projection is drawn; the flag is kept as scene data.
    bool orthographic = true;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1};
    // Object layers this camera draws.
    std::uint32_t cullingMask = LayerMask::kEverything;
    // Object layers whose world objects take touches through this camera.
    std::uint32_t eventMask = LayerMask::kEverything;
    // The viewport as fractions of the screen (x, y from the bottom-left).
    Rect rect{0, 0, 1, 1};

    // The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    // Screen pixels (origin bottom-left) to world; `screen.z` is the
    // distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const {
        return ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    }
    // World to screen pixels; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Viewport fractions (0..1 over the viewport) and world.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

    // The pass this camera draws with (clip = its viewport).
    RenderView View() const;

    // The enabled camera tagged "MainCamera" (the first made), else the
    // first enabled camera; nullptr when there is none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    Graphics* graphics_ = nullptr;
    int graphicsIndex_ = -1;
};

}  // namespace engine
