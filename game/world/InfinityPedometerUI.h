#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// The endless scene's metre display: the run's metres, and the next skill
// still to unlock with the metres left to it. Every widget is scene data;
// the counter and the unlock animation drive it. It must register before
// the counter starts up.
class InfinityPedometerUI : public engine::Component {
public:
    static constexpr int kSkillCount = 8;

    // The registered display: the first one while none is alive.
    inline static engine::Ref<InfinityPedometerUI> instance;

    engine::Ref<engine::Text> currentMeterText;
    engine::Ref<engine::Text> nextRewardRemainMeterText;
    engine::Ref<engine::Image> targetRewardImage;
    // Shown and hidden together with the target widgets.
    engine::Ref<engine::GameObject> arrow;
    // One picture per skill, by skill index.
    std::array<std::string, kSkillCount> targetRewardSprites;
    // The group holding every next-reward widget.
    engine::Ref<engine::GameObject> nextReward;

    // "{0}m" with the run's metres.
    void SetCurrentMeterText(int value);
    // "{0}M" with the metres left to the target skill.
    void SetRemainMeterText(int meter);
    // The target skill's picture; an index off the table is ignored.
    void SetTargetRewardImage(int idx);
    // The metres-left text, the target picture and the arrow.
    void ShowTargetReward(bool value);
    void ShowNextReward(bool value);

    void Awake() override;
};

}  // namespace dw
