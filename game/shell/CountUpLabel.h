#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace dw {

// The count-up of a money label, run as a routine started by its owner:
// after a first wait of a hundred-thousandth of a second of real time, each
// pass adds twice the physics step to a fraction that starts at 0, writes
// the whole part of current + (next - current) x min(fraction, 1) in
// decimal, and waits again; the pass that brings the fraction to 1 writes
// exactly `next` and ends it. Real time, so it also runs while the game is
// paused. Several count-ups on one label may run at once, each writing its
// own value; a label that goes away ends its count-ups.
engine::Routine CountUpLabel(engine::Ref<engine::Text> label, int current, int next);

}  // namespace dw
