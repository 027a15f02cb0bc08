/*
 * Applies each lock to its own widget and skips references that are unset or gone. The two buttons
 * change their interactable state, whereas the joystick has its event trigger switched on or off
 * as a whole.
 */
#include "game/shell/ButtonInteractionUIManager.h"

#include "engine/Singleton.h"

namespace dw {

void ButtonInteractionUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void ButtonInteractionUIManager::SetOptionButtonInteractable(bool value) {
    if (engine::Button* button = optionButton.Get()) {
        button->SetInteractable(value);
    }
}

void ButtonInteractionUIManager::SetBagButtonInteractable(bool value) {
    if (engine::Button* button = bagButton.Get()) {
        button->SetInteractable(value);
    }
}

void ButtonInteractionUIManager::SetScreenJoyStickButtonEnabled(bool value) {
    if (engine::EventTrigger* trigger = screenJoyStickButton.Get()) {
        trigger->SetEnabled(value);
    }
}

}  // namespace dw
