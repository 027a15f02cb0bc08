#pragma once

#include "engine/Component.h"

namespace dw {

// The settings screen's button that opens the privacy popup again; shown
// only to players in the consent regions.
class PrivacyButton : public engine::Component {
public:
    void Start() override;
    void showPrivacy();
};

}  // namespace dw
