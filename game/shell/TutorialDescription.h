#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace dw {

class LocalizationString;

// A step's text bubble. Each time its object is activated it pops up: the
// bubble grows from nothing to its size in 0.5 s, then types its text into
// the label in 0.5 s.
class TutorialDescription : public engine::Component {
public:
    // Scene data: the bubble's text label (left empty by the scene: the
    // typing starts from what it shows).
    engine::Ref<engine::Text> infoText;

    virtual void ShowInfo() = 0;

    void OnEnable() final { ShowInfo(); }

    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kTypeSeconds = 0.5f;
    // The size every lobby step's bubble grows to.
    static constexpr engine::Vec3 kLobbyScale{6, 3, 0};

protected:
    // The common pop-up: stops the bubble's running tweens, scales it from 0
    // to `scale`, then types `text`. `unscaledTime` runs both while the game
    // is paused.
    void PopUp(std::string text, engine::Vec3 scale, bool unscaledTime);
    // The same with one of the loaded sentences (empty before the language
    // is loaded).
    void PopUp(std::string LocalizationString::*text, engine::Vec3 scale, bool unscaledTime);
};

}  // namespace dw
