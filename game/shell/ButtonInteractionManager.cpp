/*
 * A thin relay that looks up the widget holder on each call and forwards the value unchanged.
 * Calls made while no holder is registered are dropped, not remembered, so a lock requested too
 * early has to be requested again.
 */
#include "game/shell/ButtonInteractionManager.h"

#include "engine/Singleton.h"
#include "game/shell/ButtonInteractionUIManager.h"

namespace dw {

void ButtonInteractionManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void ButtonInteractionManager::ActivateOptionButton(bool value) {
    if (auto* ui = ButtonInteractionUIManager::instance.Get()) {
        ui->SetOptionButtonInteractable(value);
    }
}

void ButtonInteractionManager::ActivateBagButton(bool value) {
    if (auto* ui = ButtonInteractionUIManager::instance.Get()) {
        ui->SetBagButtonInteractable(value);
    }
}

void ButtonInteractionManager::ActivateScreenJoyStickButton(bool value) {
    if (auto* ui = ButtonInteractionUIManager::instance.Get()) {
        ui->SetScreenJoyStickButtonEnabled(value);
    }
}

}  // namespace dw
