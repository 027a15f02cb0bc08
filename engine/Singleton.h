#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Component;

// Helpers for the static `instance` of a manager. Each manager keeps its own
// static Ref and calls the helper for its registration rule from Awake.
namespace singleton {

// The first copy wins. Returns true if `self` now holds the slot; a slot
// whose holder was destroyed counts as free.
template <class T>
bool ClaimFirst(Ref<T>& slot, T& self) {
    if (slot && slot.Get() != &self) {
        return false;
    }
    slot = self.RefTo(&self);
    return true;
}

// The newest copy wins.
template <class T>
void ClaimNewest(Ref<T>& slot, T& self) {
    slot = self.RefTo(&self);
}

// The first copy wins and a later copy destroys its own object. Returns
// whether `self` holds the slot.
bool ClaimOrDestroyImpl(bool claimed, Component& self);
template <class T>
bool ClaimOrDestroy(Ref<T>& slot, T& self) {
    return ClaimOrDestroyImpl(ClaimFirst(slot, self), self);
}

}  // namespace singleton
}  // namespace engine
