#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace dw {

// The hero's health gauge: a filled bar and the label "{0}/{1}" (current and
// full, cut toward zero). A change counts up over a third of a second of
// physics time.
class PlayerHeathUI : public engine::Component {
public:
    inline static engine::Ref<PlayerHeathUI> instance;

    // Scene data.
    engine::Ref<engine::Image> guage;
    engine::Ref<engine::Text> hpText;

    // Fills the bar and writes the label at once.
    void DrawGuage(float current, float full);
    // Starts the count-up "DoHpCount" from current to next. Count-ups started
    // earlier are not stopped; the one started last ends last.
    void DrawGuageWithMove(float current, float next, float full);
    // ps: current, next, full.
    engine::Routine DoHpCount(std::array<float, 3> ps);

    void Awake() override;
};

}  // namespace dw
