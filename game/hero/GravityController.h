#pragma once

#include "engine/Component.h"

namespace dw {

// A marker of the game scene with no behaviour.
class GravityController : public engine::Component {};

}  // namespace dw
