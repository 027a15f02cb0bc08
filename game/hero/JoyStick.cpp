/*
 * Shows, moves and tints the parts of the on-screen joystick on request; it reads no input itself.
 * Awake settles which copy is the lasting one and hides the stick until a caller activates it. An
 * unset scene reference turns the call for that part into a no-op.
 */
#include "game/hero/JoyStick.h"

#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"

namespace dw {

void JoyStick::Awake() {
    SetSingleton();
    ActiveJoyStick(false);
}

void JoyStick::SetSingleton() {
    if (engine::singleton::ClaimOrDestroy(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

void JoyStick::ActiveJoyStick(bool value) {
    if (engine::GameObject* stick = joyStick.Get()) {
        stick->SetActive(value);
    }
}

void JoyStick::SetJoyStickPos(engine::Vec2 pos) {
    if (engine::GameObject* stick = joyStick.Get()) {
        // Only x and y change; the stick keeps its own z and so its depth in the scene.
        const float z = stick->transform().position().z;
        stick->transform().SetPosition({pos.x, pos.y, z});
    }
}

void JoyStick::MoveHandle(engine::Vec2 pos) {
    if (engine::GameObject* knob = handle.Get()) {
        const float z = knob->transform().position().z;
        knob->transform().SetPosition({pos.x, pos.y, z});
    }
}

void JoyStick::Paint(GameTag::Direction direction) {
    // The enum value is the array index. Diagonals start at 4 and fail the range check, as would a
    // negative value, which the cast makes huge.
    const auto index = static_cast<std::size_t>(direction);
    if (index >= directionImages.size()) {
        return;
    }
    if (engine::SpriteRenderer* arrow = directionImages[index].Get()) {
        arrow->SetColor(activeColor);
    }
}

void JoyStick::RemoveAllPaint() {
    // Paint lights an arrow without clearing the others, so a change of direction needs this call
    // too, or both arrows stay lit.
    for (const auto& ref : directionImages) {
        if (engine::SpriteRenderer* arrow = ref.Get()) {
            arrow->SetColor(engine::Color::white());
        }
    }
}

}  // namespace dw
