#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/shell/IListener.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace dw {

// Base of the lobby and in-game tutorial managers: an ordered list of step
// objects under one parent, shown one at a time, and the overlay. The static
// flag is what the rest of the game asks: whether a tutorial is running,
// which the lobby tutorial manager sets when it is created (true while the
// saved key "Tutorial" is absent) and clears when its last step is done.
class TutorialManager : public engine::Component, public IListener {
public:
    // False until a lobby tutorial manager sets it.
    inline static bool isOn = false;

    // Scene data: the steps in the order they are shown, and the overlay.
    std::vector<engine::Ref<engine::GameObject>> Actions;
    engine::Ref<engine::GameObject> tutorialCanvas;

    ~TutorialManager() override;

    // Tutorial_Action_Done moves the tutorial on; other kinds do nothing.
    void OnEvent(EVENT_TYPE event_type, engine::Component* sender, const std::any& param) override;
    virtual void DoNext() = 0;
    virtual void InitOnce() = 0;

    void Awake() override { InitOnce(); }

protected:
    int StepCount() const { return static_cast<int>(Actions.size()); }
    // Activates the steps' parent and the step at `index`. A list shorter
    // than the index or a step already gone is logged and skipped.
    void ShowStep(int index, std::string_view who);
    // Deactivates the step at `index` when it is still there.
    void HideStep(int index);
    // Destroys the steps' parent (the parent of the first step, when the
    // list has one) and the overlay.
    void DestroySteps();
    void ListenForSteps();
};

}  // namespace dw
