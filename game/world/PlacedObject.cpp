#include "game/world/PlacedObject.h"

namespace dw {

bool PlacedObject::DoHit(float, bool, bool, bool) {
    return false;
}

engine::Routine PlacedObject::DoAttacking() {
    co_await engine::WaitForFixedUpdate{};
    for (;;) {
        Run();
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace dw
