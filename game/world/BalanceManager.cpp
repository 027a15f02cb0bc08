#include "game/world/BalanceManager.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

void BalanceManager::Awake() {
    if (engine::singleton::ClaimOrDestroy(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

}  // namespace dw
