/*
 * Shows a text by setting the label's look and sliding the transform to a target, then hands the
 * object to the pool manager. The three looks differ only in the font size and outline they pass
 * to Run. Fade works on the label instead of the transform, so it runs beside the move and neither
 * stops the other.
 */
#include "game/hero/PopUpTextMover.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {
namespace {

constexpr engine::Color kOutlineColor{1, 0, 0, 1};
// The critical look's outline, as a share of the line height; the label
// draws its outline in screen pixels, at about 100 pixels per world unit.
constexpr float kCriticalOutline = 0.1f;
constexpr float kPixelsPerUnit = 100;

}  // namespace

void PopUpTextMover::Move(std::string str, engine::Vec2 endPos, engine::Color color, float duration,
                          engine::Ease ease) {
    Run(std::move(str), endPos, color, duration, ease, 6, 0);
}

void PopUpTextMover::MoveByCritical(std::string str, engine::Vec2 endPos, engine::Color color,
                                    float duration, engine::Ease ease) {
    Run(std::move(str), endPos, color, duration, ease, 8, kCriticalOutline);
}

void PopUpTextMover::MoveByHeadShot(std::string str, engine::Vec2 endPos, engine::Color color,
                                    float duration, engine::Ease ease) {
    Run(std::move(str), endPos, color, duration, ease, 10, 0);
}

void PopUpTextMover::Run(std::string str, engine::Vec2 endPos, engine::Color color, float duration,
                         engine::Ease ease, int fontSize, float outlineWidth) {
    auto& tweens = engine::TweenManager::Of(runtime());
    // A reused copy may still be moving from an earlier show; left running, that move's completion
    // would return the copy in the middle of this one.
    tweens.Kill(transform(), false);
    if (engine::WorldText* label = textMesh.Get()) {
        label->SetColor(color);
        label->SetText(std::move(str));
        label->fontSize = fontSize;
        label->outlineColor = kOutlineColor;
        // A line height of 0.5 gives a critical text 0.1 * 0.5 * 100 = 5 pixels; the other looks
        // pass 0, which also clears the outline of an earlier critical.
        label->outlineWidth = outlineWidth * label->lineHeight() * kPixelsPerUnit;
    }
    const float z = transform().position().z;
    engine::GameObject& copy = gameObject();
    tweens.Move(transform(), {endPos.x, endPos.y, z}, duration).SetEase(ease).OnComplete([&copy] {
        if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
            pools->Disspawn(copy);
        }
    });
}

void PopUpTextMover::Fade(float duration, float endValue) {
    engine::WorldText* label = textMesh.Get();
    if (!label) {
        return;
    }
    auto& tweens = engine::TweenManager::Of(runtime());
    tweens.Kill(*label, false);
    engine::Color c = label->color();
    // An earlier fade leaves its end value on the label, so each fade restarts from full.
    c.a = 1;
    label->SetColor(c);
    tweens.Fade(*label, endValue, duration);
}

}  // namespace dw
