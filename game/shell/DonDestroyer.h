#pragma once

#include "engine/Component.h"

namespace dw {

// Keeps its object (and the object's root) alive across scene loads. It
// makes no duplicate test: every copy survives.
class DonDestroyer : public engine::Component {
public:
    void Awake() override;
};

}  // namespace dw
