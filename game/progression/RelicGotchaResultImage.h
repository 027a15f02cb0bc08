#pragma once

#include "engine/Component.h"
#include "engine/EventTrigger.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace dw {

// The drawn relic's picture and name at the end of the box opening, shown
// by activating its object: the picture bobs up and down without end, the
// result sound plays after 0.5 s, and after 1 s a tap (ClickPanel, bound
// to the touch trigger) puts the result away.
class RelicGotchaResultImage : public engine::Component {
public:
    static constexpr float kBobSeconds = 0.5f;
    // The height the picture bobs up to, in the world the main camera
    // shows.
    static constexpr float kBobWorldY = 0.25f;
    static constexpr float kTouchDelaySeconds = 1.0f;
    static constexpr float kSoundDelaySeconds = 0.5f;

    // Scene data.
    engine::Ref<engine::Transform> relicImageTr;
    engine::Ref<engine::EventTrigger> imageTouchTrigger;

    void ClickPanel();

    // Takes the picture's resting place.
    void Awake() override;
    void OnEnable() override;
    // The endless bob ends with the result.
    void OnDisable() override;

private:
    // Where world y 0.25 of the main camera appears in the picture's own
    // world (the screen canvas's pixels); the value itself without a camera.
    float BobTopY() const;
    engine::Routine ActiveImageTouchTrigger();
    engine::Routine DoGotchaResultSound();

    engine::Vec3 restLocal_{};
};

}  // namespace dw
