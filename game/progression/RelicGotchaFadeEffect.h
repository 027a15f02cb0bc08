#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace dw {

// The white flash where the relic box opened, started by activating its
// object: it fades in over 0.5 s, then shows the result and hides the box
// panel, holds 0.5 s, fades out over 0.3 s and switches itself off.
class RelicGotchaFadeEffect : public engine::Component {
public:
    static constexpr float kInSeconds = 0.5f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kOutSeconds = 0.3f;

    // Scene data.
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::GameObject> relicGotchaResultImage;
    engine::Ref<engine::GameObject> relicBoxPanel;

    engine::Vec2 startPos{0, 180};
    engine::Color startColor{1, 1, 1, 0};
    engine::Color endColor{1, 1, 1, 1};
    // The same at both ends: the flash keeps one size.
    engine::Vec2 startSize{1.5f, 1.5f};
    engine::Vec2 endSize{1.5f, 1.5f};

    void OnEnable() override;
};

}  // namespace dw
