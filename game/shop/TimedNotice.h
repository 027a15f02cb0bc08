#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// A short notice line: shows a text on its label (which rests inactive)
// for some seconds of real time, so it also goes while the game is paused.
class TimedNotice : public engine::Component {
public:
    // Scene data: the label.
    engine::Ref<engine::Text> text;

    void ShowText(std::string words, float seconds);
    void Update() override;

private:
    float remaining_ = 0;
};

}  // namespace dw
