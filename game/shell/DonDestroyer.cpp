/*
 * Marks its object as persistent as soon as it awakes.
 */
#include "game/shell/DonDestroyer.h"

#include "engine/Runtime.h"

namespace dw {

void DonDestroyer::Awake() {
    runtime().DontDestroyOnLoad(gameObject());
}

}  // namespace dw
