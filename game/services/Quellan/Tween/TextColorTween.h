#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/services/Quellan/Tween/QuellanTween.h"

namespace engine {
class Text;
}

namespace dw::Quellan::Tween {

// Fades the colour of the object's text label; its end event runs at the
// end of every run. A reverse run swaps the two colours until it ends.
class TextColorTween : public QuellanTween {
public:
    engine::Color fromColor = engine::Color::white();
    engine::Color toColor = engine::Color::white();
    std::function<void()> endTweenEvent;
    engine::Ref<engine::Text> text;
    engine::Color deltaColor{0, 0, 0, 0};
    bool isSwaped = false;

    void Awake() override;
    void playReverse() override;
    void resetToBegining() override { Set(fromColor); }
    void toEndFrame() override { Set(toColor); }
    void playTween() { play(); }

protected:
    void onTweenStart() override;
    void onTween() override;
    void onTweenEnd() override;

private:
    void Set(engine::Color c);
};

}  // namespace dw::Quellan::Tween
