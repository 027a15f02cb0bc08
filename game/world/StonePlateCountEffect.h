#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// The popup that tells how many stone plates of the map are taken: the
// localised caption over "taken/needed", fading out over 4 s.
class StonePlateCountEffect : public engine::Component {
public:
    // The first one created while none is alive.
    inline static engine::Ref<StonePlateCountEffect> instance;

    // Scene data: the label, hidden between popups.
    engine::Ref<engine::Text> stonePlateCountText;
    engine::Color startColor{1, 1, 1, 1};
    engine::Color endColor{1, 1, 1, 0};

    // The popup's text: caption, line break, taken/needed.
    static std::string Format(const std::string& caption, int taken, int needed);

    void ShowStonePlateCount();

    void Awake() override;
};

}  // namespace dw
