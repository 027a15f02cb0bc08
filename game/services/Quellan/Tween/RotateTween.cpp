/*
 * Spins an object with an endless coroutine that adds a fixed angle each frame, and colours an
 * image so that it shows only while spinning is enabled.
 */
#include "game/services/Quellan/Tween/RotateTween.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"

namespace dw::Quellan::Tween {

void RotateTween::Awake() {
    if (!image) {
        if (auto* own = gameObject().GetComponent<engine::Image>()) {
            image = own->RefTo(own);
        }
    }
}

void RotateTween::enableRotation(bool isEnable) {
    // Stopping first keeps a repeated enable from running two loops, which would double the speed.
    StopRoutine("Rotate");
    if (isEnable) {
        StartRoutine("Rotate", Rotate());
    }
    if (engine::Image* i = image.Get()) {
        i->SetColor(isEnable ? engine::Color::white() : engine::Color::clear());
    }
}

engine::Routine RotateTween::Rotate() {
    for (;;) {
        engine::Vec3 e = transform().localEulerAngles();
        e.z += rotationSpeed;
        transform().SetLocalEulerAngles(e);
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace dw::Quellan::Tween
