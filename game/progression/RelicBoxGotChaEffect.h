#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace dw {

// The relic box of the box-opening animation, started by activating its
// object: the box rises from below while fading in (0.8 s), then its lid
// rocks and its body jitters seven times over (1.4 s, with the shake
// sound at the start), then the lid flies up (0.1 s) and the flash object
// is activated. Every activation plays from the same start.
class RelicBoxGotChaEffect : public engine::Component {
public:
    static constexpr float boxYMoveValue = 100.0f;
    static constexpr float defaultYValue = -400.0f;
    static constexpr int vibrationCount = 7;
    static constexpr float kRiseSeconds = 0.8f;
    static constexpr float kShakeStepSeconds = 0.1f;
    static constexpr float kLidFlySeconds = 0.1f;
    static constexpr float kLidOpenY = 250.0f;

    // Scene data.
    engine::Ref<engine::RectTransform> boxRt;
    engine::Ref<engine::RectTransform> boxTopRt;
    engine::Ref<engine::RectTransform> boxBottomRt;
    engine::Ref<engine::Image> boxTopImg;
    engine::Ref<engine::Image> boxBottomImg;
    engine::Ref<engine::GameObject> relicGotchaFadeEffect;

    // The lid's tilt either way (degrees about z) and the body's sideways
    // jitter (units).
    engine::Vec3 topRot{0, 0, 4};
    float bottomMove = 4;

    void OnEnable() override;

private:
    void ShakeLid();
    void ShakeBody();
    // Both shakes end together and each calls this; activating the already
    // active flash again does nothing.
    void OpenLid();
};

}  // namespace dw
