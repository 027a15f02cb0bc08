/*
 * Forwards each static query to the input state of the current runtime's event system, keeping no
 * state of its own.
 */
#include "engine/Input.h"

#include "engine/EventSystem.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// Looked up afresh on every call, so after a change of current runtime the answers come from the
// new one's input.
const InputState& State() {
    return EventSystem::Of(Runtime::Current()).input();
}

}  // namespace

Vec2 Input::pointerPosition() {
    return State().pointerPosition();
}

bool Input::pointerHeld() {
    return State().pointerHeld();
}

bool Input::pointerWentDown() {
    return State().pointerWentDown();
}

bool Input::pointerWentUp() {
    return State().pointerWentUp();
}

bool Input::GetKey(std::string_view name) {
    return State().GetKey(name);
}

bool Input::GetKeyDown(std::string_view name) {
    return State().GetKeyDown(name);
}

bool Input::GetKeyUp(std::string_view name) {
    return State().GetKeyUp(name);
}

Vec2 Input::virtualStick() {
    return State().virtualStick();
}

bool Input::virtualStickHeld() {
    return State().virtualStickHeld();
}

}  // namespace engine
