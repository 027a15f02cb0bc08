/*
 * Each enable runs two things side by side: ShowInfo, which empties the label, grows this object
 * from nothing and starts the typing once the growth is complete, and the Wait routine, which
 * hides the hint. Awake must have built the wait object from waitTime first. With the default 2.5
 * s, growth and typing take 0.5 s each, so the full message stays readable for about 1.5 s.
 */
#include "game/progression/NoGoldKeyEffect.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/shell/LocalizationString.h"

namespace dw {

namespace {

constexpr float kGrowTime = 0.5f;
constexpr float kTypeTime = 0.5f;

}  // namespace

void NoGoldKeyEffect::Awake() {
    wait = engine::WaitForSeconds{waitTime};
}

void NoGoldKeyEffect::OnEnable() {
    ShowInfo();
    StartRoutine("Wait", Wait());
}

void NoGoldKeyEffect::ShowInfo() {
    const LocalizationString* texts = LocalizationString::instance.Get();
    std::string message = texts ? texts->goldBoxText : std::string();
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    // A showing cut short may leave its tweens behind; they are stopped before new ones write to
    // the same scale and text.
    tweens.Kill(transform());
    engine::WorldText* label = infoText.Get();
    if (label) {
        tweens.Kill(*label);
        label->SetText({});
    }
    transform().SetLocalScale(engine::Vec3{0, 0, 0});
    engine::Ref<engine::WorldText> labelRef = infoText;
    tweens.Scale(transform(), engine::Vec3{2, 1, 0}, kGrowTime)
        .OnComplete([labelRef, message = std::move(message), &tweens] {
            // The label is looked up again because it may be gone by the time the growth ends.
            if (engine::WorldText* l = labelRef.Get()) {
                tweens.TypeText(*l, message, kTypeTime);
            }
        });
}

engine::Routine NoGoldKeyEffect::Wait() {
    co_await wait;
    // The gold box shows the hint by activating this object's parent, so
    // hiding the parent lets the next keyless hit show it again.
    engine::Transform* parent = transform().parent();
    (parent ? parent->gameObject() : gameObject()).SetActive(false);
}

}  // namespace dw
