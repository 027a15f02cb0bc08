#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw {

// Locks and unlocks the game scene's option and bag buttons and the
// on-screen joystick, through ButtonInteractionUIManager.
class ButtonInteractionManager : public engine::Component {
public:
    inline static engine::Ref<ButtonInteractionManager> instance;

    void ActivateOptionButton(bool value);
    void ActivateBagButton(bool value);
    void ActivateScreenJoyStickButton(bool value);

    void Awake() override;
};

}  // namespace dw
