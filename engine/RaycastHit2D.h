#pragma once

#include "engine/Math.h"

namespace engine {

class Collider2D;

// The answer of a line cast. The collider pointer is valid until the next
// structural change (the end of the frame at the latest); keep a Ref to
// hold on to it longer.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // World point where the line first touches the collider (the start
    // point when it starts inside).
    Vec2 point;
    // Position of the hit along the line, 0 at the start and 1 at the end.
    float fraction = 0;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
