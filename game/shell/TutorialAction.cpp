/*
 * Gives tutorial steps their shared tools: moving an object onto another sorting layer and
 * announcing completion on the event bus. StartWait goes through PostDone, so timed steps report
 * with the same event, the step as its sender.
 */
#include "game/shell/TutorialAction.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "game/shell/EventManager.h"

namespace dw {

void TutorialAction::SetLayers(engine::GameObject* object, std::string_view sortingLayer,
                               std::string_view objectLayer) {
    if (object == nullptr) {
        return;
    }
    for (engine::Renderer* renderer : object->GetComponents<engine::Renderer>()) {
        renderer->SetSortingLayerName(sortingLayer);
    }
    for (engine::Canvas* canvas : object->GetComponents<engine::Canvas>()) {
        // A canvas inside another only sorts on its own when it overrides.
        if (!canvas->isRootCanvas()) {
            canvas->overrideSorting = true;
        }
        canvas->SetSortingLayerName(sortingLayer);
    }
    if (!objectLayer.empty()) {
        object->SetLayerByName(objectLayer);
    }
}

void TutorialAction::PostDone() {
    if (EventManager* events = EventManager::instance.Get()) {
        events->PostNotification(EVENT_TYPE::Tutorial_Action_Done, this);
    }
}

void TutorialAction::StartWait(float seconds, void (*after)()) {
    // The values go in as parameters because the coroutine frame copies them, whereas captures
    // would die with the temporary lambda before the wait ends.
    StartRoutine("Wait", [](TutorialAction* self, float s, void (*then)()) -> engine::Routine {
        co_await engine::WaitForSeconds(s);
        self->PostDone();
        if (then != nullptr) {
            then();
        }
    }(this, seconds, after));
}

}  // namespace dw
