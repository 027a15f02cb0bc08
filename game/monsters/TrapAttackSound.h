#pragma once

#include "engine/Component.h"

namespace dw {

// Plays the floor trap's strike sound where this part of the trap stands.
// Called only by the trap's attack animation, never from code.
class TrapAttackSound : public engine::Component {
public:
    void DoSound();
};

}  // namespace dw
