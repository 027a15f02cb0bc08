#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace dw {

// A count-up label: waits a moment of real time, then on each pass adds
// twice the physics step to a fraction t from 0 and writes the whole part of
// current + (next - current) x min(t, 1), ending after the pass where t
// reaches 1 (so the last value written is next). It waits on real time, so
// it counts while the game is paused, and writes nothing before its first
// pass. Several count-ups on one label run side by side. Ends early when the
// label is gone.
engine::Routine CountUpText(engine::Ref<engine::Text> label, int current, int next);

// Twice the physics step per pass: every count-up ends after the same
// number of passes, whatever the amount.
inline constexpr float kCountUpSpeed = 2;

}  // namespace dw
