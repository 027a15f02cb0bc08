#pragma once

#include <vector>

#include "engine/EngineSystem.h"
#include "engine/InputEvent.h"
#include "engine/InputState.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class Runtime;
class ScriptDriver;

// Takes the input events of the window or the headless driver, applies
// them to the input state at the start of the next frame and sends the
// pointer's to the UI: a press goes to the topmost element that takes
// touches (Graphics::Raycast) and from there to the first object up its
// parents that handles it. A drag past kDragThreshold pixels that some
// object up the chain handles (a scroll view) takes the pointer over: the
// pressed object gets its up at once and no click.
class EventSystem : public EngineSystem {
public:
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(Runtime& runtime);

    // The runtime's event system; the first use installs it with Graphics.
    static EventSystem& Of(Runtime& runtime);

    void Queue(InputEvent e);
    void PointerDown(Vec2 screen) { Queue({InputEvent::Kind::PointerDown, screen, {}}); }
    void PointerMove(Vec2 screen) { Queue({InputEvent::Kind::PointerMove, screen, {}}); }
    void PointerUp(Vec2 screen) { Queue({InputEvent::Kind::PointerUp, screen, {}}); }
    void KeyDown(std::string name) { Queue({InputEvent::Kind::KeyDown, {}, std::move(name)}); }
    void KeyUp(std::string name) { Queue({InputEvent::Kind::KeyUp, {}, std::move(name)}); }

    const InputState& input() const { return input_; }
    // The object that took the current press, if it still holds it.
    GameObject* pressedObject() const { return press_.Get(); }

    // Headless commands, all queued for the next frame:
    //   pointer down|move|up X Y   (logical screen pixels, origin bottom-left)
    //   tap X Y                    (down and up in the same frame)
    //   key down|up NAME
    void AddScriptCommands(ScriptDriver& driver);

    // The first object from `from` up its parents with an active, enabled
    // handler of that kind of event.
    static GameObject* HandlerObject(GameObject* from, PointerEventKind kind);
    // Whether any pointer handler sits on the object or above it.
    static bool TakesTouches(GameObject& object);

    void InputPhase() override;

private:
    void Route(const InputEvent& e);
    void Send(GameObject* target, PointerEventKind kind, const PointerEventData& data);

    Runtime& runtime_;
    std::vector<InputEvent> queue_;
    InputState input_;
    Ref<GameObject> press_;
    Ref<GameObject> drag_;
    bool pointerDown_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
};

}  // namespace engine
