/*
 * Fits a screen into a window at one uniform scale and converts points both ways, flipping y
 * between the two origins.
 */
#include "engine/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    Letterbox b;
    const float sw = static_cast<float>(std::max(1, screenWidth));
    const float sh = static_cast<float>(std::max(1, screenHeight));
    const float ww = static_cast<float>(std::max(0, windowWidth));
    const float wh = static_cast<float>(std::max(0, windowHeight));
    // The tighter axis decides. A 100x200 screen in a 400x400 window gets min(4, 2) = 2, so it
    // fills 200x400 starting at x = 100.
    b.scale_ = std::min(ww / sw, wh / sh);
    const float w = sw * b.scale_;
    const float h = sh * b.scale_;
    b.area_ = {(ww - w) / 2, (wh - h) / 2, w, h};
    b.screenHeight_ = sh;
    return b;
}

Vec2 Letterbox::WindowToScreen(Vec2 window) const {
    // An empty window has scale 0, which must not be divided by.
    if (scale_ <= 0) {
        return {};
    }
    // Not clamped: a point on a bar maps outside the screen.
    return {(window.x - area_.x) / scale_, screenHeight_ - (window.y - area_.y) / scale_};
}

Vec2 Letterbox::ScreenToWindow(Vec2 screen) const {
    return {area_.x + screen.x * scale_, area_.y + (screenHeight_ - screen.y) * scale_};
}

Rect Letterbox::ScreenToWindow(const Rect& screen) const {
    const Vec2 topLeft = ScreenToWindow(Vec2{screen.x, screen.yMax()});
    return {topLeft.x, topLeft.y, screen.width * scale_, screen.height * scale_};
}

}  // namespace engine
