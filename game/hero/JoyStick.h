#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/world/GameTag.h"

namespace dw {

// The joystick's visuals, kept for the whole run of the app: the base, the
// knob that follows the pointer and the four arrows that light up.
class JoyStick : public engine::Component {
public:
    inline static engine::Ref<JoyStick> instance;

    // 8-bit (100, 100, 100, 255): the tint of a lit arrow; unlit is white.
    static constexpr engine::Color activeColor{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f,
                                               1};

    // Scene data.
    engine::Ref<engine::GameObject> joyStick;
    engine::Ref<engine::GameObject> handle;
    // By GameTag::Direction Left, Right, Up, Down.
    std::array<engine::Ref<engine::SpriteRenderer>, 4> directionImages;

    // Registers and keeps the object across loads, or destroys this copy's
    // object when another is registered.
    void SetSingleton();
    void ActiveJoyStick(bool value);
    void SetJoyStickPos(engine::Vec2 pos);
    void MoveHandle(engine::Vec2 pos);
    // Lights Left, Right, Up or Down; other values do nothing.
    void Paint(GameTag::Direction direction);
    void RemoveAllPaint();

    void Awake() override;
};

}  // namespace dw
