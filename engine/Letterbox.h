#pragma once

#include "engine/Math.h"
#include "engine/Rect.h"

namespace engine {

// How the logical screen sits in a window of another shape: scaled to fit
// whole and centred, with bars on the two sides that are left over. Window
// pixels have their origin at the top-left with y down; screen pixels at the
// bottom-left with y up.
class Letterbox {
public:
    static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    // Window pixels per screen pixel.
    float scale() const { return scale_; }
    // The window area the screen fills (top-left origin).
    Rect area() const { return area_; }

    Vec2 WindowToScreen(Vec2 window) const;
    Vec2 ScreenToWindow(Vec2 screen) const;
    // A screen rectangle as the window area it covers (top-left origin).
    Rect ScreenToWindow(const Rect& screen) const;

private:
    float scale_ = 1;
    Rect area_;
    float screenHeight_ = 0;
};

}  // namespace engine
