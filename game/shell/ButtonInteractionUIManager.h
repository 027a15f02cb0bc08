#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/EventTrigger.h"
#include "engine/Ref.h"

namespace dw {

// The game scene's widgets that the button locks switch.
class ButtonInteractionUIManager : public engine::Component {
public:
    inline static engine::Ref<ButtonInteractionUIManager> instance;

    // Scene data.
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::Button> bagButton;
    engine::Ref<engine::EventTrigger> screenJoyStickButton;

    void SetOptionButtonInteractable(bool value);
    void SetBagButtonInteractable(bool value);
    void SetScreenJoyStickButtonEnabled(bool value);

    void Awake() override;
};

}  // namespace dw
