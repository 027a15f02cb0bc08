/*
 * Animates a panel's scale in two parts, a short swell and then a settle, 0.15 s in all. Both
 * directions begin with BeginPulse and append their own ending: back to the resting scale, or down
 * to the closing scale and then deactivation. Awake must run before the first pulse, since it
 * measures the scales used.
 */
#include "game/shell/PopUpPanelEffect.h"

#include "engine/Runtime.h"
#include "engine/TweenManager.h"

namespace dw {

namespace {

engine::Vec3 Scaled(engine::Vec2 xy, float z) {
    return {xy.x, xy.y, z};
}

}  // namespace

void PopUpPanelEffect::Awake() {
    const engine::Vec3 own = transform().localScale();
    startScale = {own.x, own.y};
    // With a resting scale of 1 and the default factor 0.5, closing ends at 0.5.
    closeEndScale = startScale * closeMultipleValue;
}

void PopUpPanelEffect::OnEnable() {
    DoOpenAnim();
}

engine::Sequence& PopUpPanelEffect::BeginPulse() {
    auto& tweens = engine::TweenManager::Of(runtime());
    engine::Transform& panel = panelRtr->transform();
    tweens.Kill(panel);
    const float z = panel.localScale().z;
    // A killed tween can leave the panel at a scale in between, so each pulse starts from the
    // resting one.
    panel.SetLocalScale(Scaled(startScale, z));
    auto& sequence = tweens.NewSequence();
    sequence.SetUnscaledTime();
    sequence.Append(tweens.Scale(panel, Scaled(startScale * multipleValue, z), kPulseSeconds));
    return sequence;
}

void PopUpPanelEffect::DoOpenAnim() {
    if (!panelRtr) {
        return;
    }
    engine::Sequence& sequence = BeginPulse();
    auto& tweens = engine::TweenManager::Of(runtime());
    engine::Transform& panel = panelRtr->transform();
    sequence.Append(tweens.Scale(panel, Scaled(startScale, panel.localScale().z), kSettleSeconds));
}

void PopUpPanelEffect::DoCloseAnim() {
    if (!panelRtr) {
        return;
    }
    engine::Sequence& sequence = BeginPulse();
    auto& tweens = engine::TweenManager::Of(runtime());
    engine::Transform& panel = panelRtr->transform();
    sequence.Append(
        tweens.Scale(panel, Scaled(closeEndScale, panel.localScale().z), kSettleSeconds));
    sequence.OnComplete([parent = panelParent] {
        if (engine::GameObject* p = parent.Get()) {
            p->SetActive(false);
        }
    });
}

}  // namespace dw
