/*
 * Turns a button press into the same completion event the steps post, but only while
 * TutorialManager::isOn holds.
 */
#include "game/shell/TutorialButtonTrigger.h"

#include "game/shell/EventManager.h"
#include "game/shell/TutorialManager.h"

namespace dw {

void TutorialButtonTrigger::DoTrigger() {
    if (!TutorialManager::isOn) {
        return;
    }
    if (EventManager* events = EventManager::instance.Get()) {
        events->PostNotification(EVENT_TYPE::Tutorial_Action_Done, this);
    }
}

}  // namespace dw
