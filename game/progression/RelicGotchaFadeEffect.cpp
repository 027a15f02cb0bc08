/*
 * Starts two tweens of equal length at once. The scale's completion swaps the box panel for the
 * result, and the colour's completion starts the delayed fade-out, which ends by switching the
 * object off. From activation to switch-off takes 0.5 + 0.5 + 0.3 = 1.3 s.
 */
#include "game/progression/RelicGotchaFadeEffect.h"

#include "engine/Runtime.h"
#include "engine/TweenManager.h"

namespace dw {

void RelicGotchaFadeEffect::OnEnable() {
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    engine::Image* image = img.Get();
    engine::RectTransform* rect = rt.Get();
    if (image != nullptr) {
        tweens.Kill(*image);
    }
    if (rect != nullptr) {
        tweens.Kill(*rect);
        tweens.Kill(rect->transform());
    }
    if (image == nullptr || rect == nullptr) {
        return;
    }
    rect->SetAnchoredPosition(startPos);

    engine::Transform& t = rect->transform();
    const float z = t.localScale().z;
    t.SetLocalScale({startSize.x, startSize.y, z});
    // With equal start and end sizes this tween changes nothing visible and acts as the timer for
    // the swap, which so falls when the flash is at full strength.
    engine::Tween& scale = tweens.Scale(t, {endSize.x, endSize.y, z}, kInSeconds);
    scale.SetLink(*this);
    scale.OnComplete([result = relicGotchaResultImage, panel = relicBoxPanel] {
        if (engine::GameObject* r = result.Get()) {
            r->SetActive(true);
        }
        if (engine::GameObject* p = panel.Get()) {
            p->SetActive(false);
        }
    });

    image->SetColor(startColor);
    engine::Tween& in = tweens.ColorTo(*image, endColor, kInSeconds);
    in.SetLink(*this);
    in.OnComplete([this, image] {
        engine::TweenManager& manager = engine::TweenManager::Of(runtime());
        engine::Tween& out = manager.ColorTo(*image, startColor, kOutSeconds);
        out.SetDelay(kHoldSeconds);
        out.SetLink(*this);
        // Being inactive again is what lets the next activation run OnEnable.
        out.OnComplete([this] { gameObject().SetActive(false); });
    });
}

}  // namespace dw
