/*
 * Takes over the frame rate in Start and gives it back through a delayed call after the controller
 * reports HIDE.
 */
#include "game/services/Quellan/TargetFrameControl.h"

#include "engine/Screen.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/CrossPromotion.h"

namespace dw::Quellan {

void TargetFrameControl::Awake() {
    CrossPromotion* controller = crossPromotion.Get();
    if (controller == nullptr) {
        return;
    }
    // The listener stays in the controller's list and holds only a Ref, so it does nothing once
    // this component is gone.
    controller->onStateChange.emplace_back([self = RefTo(this)](CrossPromotion::Status status) {
        TargetFrameControl* control = self.Get();
        if (control == nullptr || status != CrossPromotion::Status::HIDE) {
            return;
        }
        // One timed call per hide; Invoke runs each on its own.
        control->Invoke("returnFrameRate", kReturnDelaySeconds, [self] {
            if (TargetFrameControl* c = self.Get()) {
                c->returnFrameRate();
            }
        });
    });
}

void TargetFrameControl::Start() {
    // The game's rate must be read before it is overwritten, or returnFrameRate would have nothing
    // of the game's to restore.
    gameTargetFrame = engine::Screen::targetFrameRate();
    engine::Screen::SetTargetFrameRate(Config::VALUE_TARGET_FRAME_RATE);
}

void TargetFrameControl::returnFrameRate() {
    engine::Screen::SetTargetFrameRate(gameTargetFrame);
}

}  // namespace dw::Quellan
