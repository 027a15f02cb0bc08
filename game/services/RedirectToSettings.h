#pragma once

#include "engine/Component.h"

namespace dw {

// Opens the device's ads-privacy settings page (the tracking window's
// button), where the player turns interest-based ads on or off.
class RedirectToSettings : public engine::Component {
public:
    void openSettingsPage();
};

}  // namespace dw
