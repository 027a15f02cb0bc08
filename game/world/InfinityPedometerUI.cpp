/*
 * Puts the metre counter's values into the scene's widgets and switches the next-reward widgets on
 * and off. It holds no score of its own: callers pass in finished numbers and indices. A widget
 * that is not assigned is skipped, so a partly filled scene still shows the rest.
 */
#include "game/world/InfinityPedometerUI.h"

#include "engine/Singleton.h"

namespace dw {
namespace {

void Show(engine::Component* widget, bool value) {
    if (widget != nullptr) {
        widget->gameObject().SetActive(value);
    }
}

}  // namespace

void InfinityPedometerUI::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void InfinityPedometerUI::SetCurrentMeterText(int value) {
    if (engine::Text* label = currentMeterText.Get()) {
        label->SetText(std::to_string(value) + "m");
    }
}

void InfinityPedometerUI::SetRemainMeterText(int meter) {
    if (engine::Text* label = nextRewardRemainMeterText.Get()) {
        label->SetText(std::to_string(meter) + "M");
    }
}

void InfinityPedometerUI::SetTargetRewardImage(int idx) {
    engine::Image* image = targetRewardImage.Get();
    // Valid indices are 0 to 7. Anything else leaves the current picture in place instead of
    // reading past the sprite array.
    if (image == nullptr || idx < 0 || idx >= kSkillCount) {
        return;
    }
    image->SetSprite(targetRewardSprites[static_cast<std::size_t>(idx)]);
}

void InfinityPedometerUI::ShowTargetReward(bool value) {
    // Switches three widgets one by one and leaves the nextReward group alone; ShowNextReward
    // switches that group as a whole.
    Show(nextRewardRemainMeterText.Get(), value);
    Show(targetRewardImage.Get(), value);
    if (engine::GameObject* object = arrow.Get()) {
        object->SetActive(value);
    }
}

void InfinityPedometerUI::ShowNextReward(bool value) {
    if (engine::GameObject* group = nextReward.Get()) {
        group->SetActive(value);
    }
}

}  // namespace dw
