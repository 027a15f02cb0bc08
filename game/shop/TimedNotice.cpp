/*
 * Counts a notice down in Update and hides its label when the time is used up. ShowText sets
 * remaining_ afresh, so a new notice replaces the current one and gets its full time.
 */
#include "game/shop/TimedNotice.h"

#include <utility>

#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace dw {

void TimedNotice::ShowText(std::string words, float seconds) {
    engine::Text* label = text.Get();
    if (label == nullptr) {
        return;
    }
    label->SetText(std::move(words));
    label->gameObject().SetActive(true);
    remaining_ = seconds;
}

void TimedNotice::Update() {
    if (remaining_ <= 0) {
        return;
    }
    remaining_ -= static_cast<float>(runtime().clock().unscaledDeltaTime());
    if (remaining_ <= 0) {
        if (engine::Text* label = text.Get()) {
            label->gameObject().SetActive(false);
        }
    }
}

}  // namespace dw
