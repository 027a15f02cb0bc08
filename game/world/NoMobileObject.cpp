#include "game/world/NoMobileObject.h"

namespace dw {

engine::Routine NoMobileObject::DoAttacking() {
    co_await engine::WaitForFixedUpdate{};
    for (;;) {
        AttackAnim();
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace dw
