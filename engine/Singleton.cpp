/*
 * Destroys the whole game object of a component whose claim failed, not just the component.
 */
#include "engine/Singleton.h"

#include "engine/Runtime.h"

namespace engine::singleton {

bool ClaimOrDestroyImpl(bool claimed, Component& self) {
    if (!claimed) {
        self.runtime().Destroy(self.gameObject());
    }
    return claimed;
}

}  // namespace engine::singleton
