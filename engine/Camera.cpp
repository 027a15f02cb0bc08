/*
 * Converts between screen pixels, viewport fractions and world units for an orthographic camera.
 * The conversions start from pixelRect, so they follow the current screen size; View bundles the
 * result for drawing and for the point conversions. Enabling registers the camera with the
 * runtime's Graphics, disabling takes it out.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Runtime.h"

namespace engine {

Rect Camera::pixelRect() const {
    const Graphics& g = graphics_ ? *graphics_ : Graphics::Of(runtime());
    const float w = static_cast<float>(g.screenWidth());
    const float h = static_cast<float>(g.screenHeight());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

float Camera::pixelsPerUnit() const {
    const Rect r = pixelRect();
    // The size is half the view's height: 1080 pixels at size 5 give 1080 / 10 = 108 pixels per
    // unit. A size of zero or less gives 1.
    return orthographicSize > 0 ? r.height / (2 * orthographicSize) : 1;
}

RenderView Camera::View() const {
    const Rect r = pixelRect();
    const Vec3 p = transform().position();
    RenderView v;
    v.camera = this;
    v.cameraPosition = {p.x, p.y};
    v.pixelCenter = r.center();
    v.pixelsPerUnit = orthographicSize > 0 ? r.height / (2 * orthographicSize) : 1;
    v.clip = r;
    return v;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const RenderView v = View();
    // Depth counts from the camera: at z -10, a screen.z of 10 lands on world z 0.
    return v.ToWorld({screen.x, screen.y}, transform().position().z + screen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const RenderView v = View();
    const Vec2 s = v.ToScreen(world);
    return {s.x, s.y, world.z - transform().position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Rect r = pixelRect();
    return ScreenToWorldPoint(
        Vec3{r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Rect r = pixelRect();
    const Vec3 s = WorldToScreenPoint(world);
    // A viewport without width or height gives 0 on that axis instead of dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0,
            s.z};
}

Camera* Camera::main() {
    return Graphics::Current().mainCamera();
}

void Camera::OnEnable() {
    Graphics::Of(runtime()).Register(*this);
}

void Camera::OnDisable() {
    if (graphics_) {
        graphics_->Unregister(*this);
    }
}

}  // namespace engine
