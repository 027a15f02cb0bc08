/*
 * Moves a tutorial through an ordered list of scene objects and tears it down at the end.
 * ListenForSteps subscribes this object to the event bus, each Tutorial_Action_Done then reaches
 * DoNext, and a derived class can use HideStep, ShowStep and DestroySteps there to change what is
 * on screen. The helpers keep no current index, so the caller has to track it.
 */
#include "game/shell/TutorialManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/shell/EventManager.h"

namespace dw {

// Out of line so that the class's virtual table lives in this library.
TutorialManager::~TutorialManager() = default;

void TutorialManager::OnEvent(EVENT_TYPE event_type, engine::Component*, const std::any&) {
    if (event_type == EVENT_TYPE::Tutorial_Action_Done) {
        DoNext();
    }
}

void TutorialManager::ShowStep(int index, std::string_view who) {
    if (index < 0 || index >= StepCount()) {
        engine::Log::Error(std::string(who), "no step " + std::to_string(index) + " in a list of " +
                                                 std::to_string(StepCount()));
        return;
    }
    engine::GameObject* step = Actions[static_cast<std::size_t>(index)].Get();
    // An object marked for destruction can still resolve through its reference, so a null test
    // alone would let a dying step be shown.
    if (step == nullptr || step->destroyRequested()) {
        engine::Log::Error(std::string(who), "step " + std::to_string(index) + " is gone");
        return;
    }
    if (engine::Transform* parent = step->transform().parent()) {
        if (parent->gameObject().destroyRequested()) {
            engine::Log::Error(std::string(who), "the steps' parent is gone");
            return;
        }
        // A step under an inactive parent stays invisible, so the parent is switched on too.
        parent->gameObject().SetActive(true);
    }
    step->SetActive(true);
}

void TutorialManager::HideStep(int index) {
    if (index < 0 || index >= StepCount()) {
        return;
    }
    if (engine::GameObject* step = Actions[static_cast<std::size_t>(index)].Get()) {
        step->SetActive(false);
    }
}

void TutorialManager::DestroySteps() {
    if (!Actions.empty()) {
        // The first step stands for the whole list: destroying its parent takes the children
        // along, while a first step without a parent is destroyed alone.
        if (engine::GameObject* first = Actions.front().Get()) {
            engine::Transform* parent = first->transform().parent();
            runtime().Destroy(parent != nullptr ? parent->gameObject() : *first);
        }
    }
    if (engine::GameObject* canvas = tutorialCanvas.Get()) {
        runtime().Destroy(*canvas);
    }
}

void TutorialManager::ListenForSteps() {
    if (EventManager* events = EventManager::instance.Get()) {
        events->AddListener(EVENT_TYPE::Tutorial_Action_Done, engine::Ref<IListener>(RefTo(this)));
    }
}

}  // namespace dw
