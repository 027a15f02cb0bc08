#pragma once

#include "engine/BoundEvent.h"
#include "engine/Component.h"

namespace engine {

// Puts the object under the back key (Escape on the desktop) while it is
// active: a panel carries one on the object it shows and hides, bound to
// its own close method. When the key goes down, the handler enabled last
// (the panel opened last, on top) fires alone. One without a binding holds
// the key, for panels that have no way back (results, advertisements). A
// fallback fires only while no other handler is active (the options a run
// opens with nothing else open).
class BackKeyHandler : public Component {
public:
    BoundEvent onBack;
    bool fallback = false;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
