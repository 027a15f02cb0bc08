#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace dw {

// The open and close pulse of a pop-up panel, on real time so panels move
// while the game is paused. A panel opens by being activated (the pulse
// runs by itself) and closes only through DoCloseAnim, which deactivates
// `panelParent` at its end.
class PopUpPanelEffect : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::RectTransform> panelRtr;
    float multipleValue = 1.1f;
    float closeMultipleValue = 0.5f;
    engine::Ref<engine::GameObject> panelParent;

    // The resting scale and the end of the close, taken when created.
    engine::Vec2 startScale{1, 1};
    engine::Vec2 closeEndScale{1, 1};

    static constexpr float kPulseSeconds = 0.05f;
    static constexpr float kSettleSeconds = 0.1f;

    // Cuts any running pulse short and restarts from startScale.
    void DoOpenAnim();
    void DoCloseAnim();

    void Awake() override;
    void OnEnable() override;

private:
    // Kills the panel's tweens, rests it at startScale and returns the
    // sequence that has already scaled to startScale times multipleValue.
    engine::Sequence& BeginPulse();
};

}  // namespace dw
