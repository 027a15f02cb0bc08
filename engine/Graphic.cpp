/*
 * Maps a UI element's rectangle to the screen for drawing, and a screen point back into that
 * rectangle for hit tests, both through the object's world pose.
 */
#include "engine/Graphic.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/WorldPose.h"

namespace engine {

void Graphic::Awake() {
    // Called for its effect on the object; the returned reference is not needed.
    RectTransform::Of(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Graphic::Quad Graphic::ScreenQuad(const RenderView& view) const {
    const Rect r = rectTransform().rect();
    const WorldPose pose = WorldPose::Of(transform());
    const Vec2 c = r.center();
    const Vec3 world = pose.Apply({c.x, c.y, 0});
    return {
        view.ToScreen(world),
        {r.width * pose.scale.x * view.pixelsPerUnit, r.height * pose.scale.y * view.pixelsPerUnit},
        pose.rotation};
}

bool Graphic::Contains(const RenderView& view, Vec2 screen) const {
    const WorldPose pose = WorldPose::Of(transform());
    // The division below needs both scales to be non-zero. At scale 2, an unrotated offset of 10
    // is tested as 5 in the rectangle.
    if (pose.scale.x == 0 || pose.scale.y == 0) {
        return false;
    }
    const Vec3 world = view.ToWorld(screen, pose.position.z);
    const Vec2 d = pose.Unrotate(world);
    return rectTransform().rect().Contains({d.x / pose.scale.x, d.y / pose.scale.y});
}

}  // namespace engine
