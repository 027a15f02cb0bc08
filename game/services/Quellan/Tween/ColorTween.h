#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/services/Quellan/Tween/QuellanTween.h"

namespace engine {
class Graphic;
}

namespace dw::Quellan::Tween {

// Fades the colour of the object's picture (and, cascading, of its direct
// children's pictures) from fromColor to toColor; may hide the object at the
// end of every run. A reverse run swaps the two colours until it ends.
class ColorTween : public QuellanTween {
public:
    engine::Color fromColor = engine::Color::white();
    engine::Color toColor = engine::Color::white();
    bool cascadeColor = false;
    bool hideOnCompletion = false;
    engine::Ref<engine::Graphic> image;
    engine::Color deltaColor{0, 0, 0, 0};
    bool isSwaped = false;

    void Awake() override;
    void playReverse() override;
    void resetToBegining() override { SetTarget(fromColor); }
    void toEndFrame() override { SetTarget(toColor); }
    void playTween() { play(); }

    // from - delta * c, channel by channel.
    static engine::Color Blend(engine::Color from, engine::Color delta, float c);
    static engine::Color Minus(engine::Color a, engine::Color b);

protected:
    void onTweenStart() override { deltaColor = Minus(fromColor, toColor); }
    void onTween() override { SetAll(Blend(fromColor, deltaColor, curveValue())); }
    void onTweenEnd() override;

private:
    void SetTarget(engine::Color c);
    void SetAll(engine::Color c);
};

}  // namespace dw::Quellan::Tween
