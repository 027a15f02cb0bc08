/*
 * Fires the assigned tracker once from Start, or logs a warning when none is set.
 */
#include "game/services/TestEventCaller.h"

#include "engine/Log.h"

namespace dw {

void TestEventCaller::Start() {
    if (Quellan::Event::QuellanTracker* t = tracker.Get()) {
        t->trigger();
    } else {
        engine::Log::Warning("test", "no tracker set; no test event sent");
    }
}

}  // namespace dw
