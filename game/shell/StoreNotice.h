#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// Tells the player, once per run, that progress is not being saved: the
// first time the preference store stops keeping values for the next launch
// (its file could not be opened or is held by another copy of the game, or
// a write to it failed), a short notice in the device language shows over
// every scene for a few seconds of real time. Lives for the whole run from
// the boot scene on, so it sees trouble that starts in any scene.
class StoreNotice : public engine::Component {
public:
    // Scene data: the notice's backdrop (resting inactive) and its label.
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Text> text;

    // How long the notice stays up, in seconds of real time.
    static constexpr float kShowSeconds = 6.0f;

    void Awake() override;
    void Update() override;

    bool shown() const { return shown_; }

private:
    bool shown_ = false;
    float remaining_ = 0;
};

}  // namespace dw
