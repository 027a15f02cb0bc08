#pragma once

#include "engine/Component.h"

namespace dw::Quellan {

// Clears, when created, the whole preference store (`playerPref`) and/or the
// cache folder (`imageCache`), as its scene sets the switches.
class Deleter : public engine::Component {
public:
    bool playerPref = false;
    bool imageCache = false;

    void Awake() override;
};

}  // namespace dw::Quellan
