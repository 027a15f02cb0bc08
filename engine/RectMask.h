#pragma once

#include "engine/Component.h"

namespace engine {

// Clips the UI elements on and under its object to its rectangle, on
// screen and for touches (a scroll view's viewport).
class RectMask : public Component {};

}  // namespace engine
