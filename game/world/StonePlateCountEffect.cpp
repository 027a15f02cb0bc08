/*
 * Awake claims the shared instance if it is free and hides the label. Each ShowStonePlateCount
 * call shows the label at full opacity, fills it from the stage's counts and starts a fade that
 * hides it again at the end. The text is built once per call, so the count must be raised
 * beforehand.
 */
#include "game/world/StonePlateCountEffect.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/shell/LocalizationString.h"
#include "game/world/StageManager.h"

namespace dw {

namespace {

constexpr float kFadeSeconds = 4.0f;

}  // namespace

// A caption of "Plates" with 2 and 5 gives "Plates", a line break, then "2/5".
std::string StonePlateCountEffect::Format(const std::string& caption, int taken, int needed) {
    return caption + "\n" + std::to_string(taken) + "/" + std::to_string(needed);
}

void StonePlateCountEffect::Awake() {
    if (!instance) {
        instance = RefTo(this);
    }
    startColor = {1, 1, 1, 1};
    endColor = {1, 1, 1, 0};
    if (engine::Text* label = stonePlateCountText.Get()) {
        label->gameObject().SetActive(false);
    }
}

void StonePlateCountEffect::ShowStonePlateCount() {
    engine::Text* label = stonePlateCountText.Get();
    if (label == nullptr) {
        return;
    }
    label->gameObject().SetActive(true);
    label->SetText("");
    label->SetColor(startColor);
    const LocalizationString* texts = LocalizationString::instance.Get();
    const StageManager* stages = StageManager::instance.Get();
    // Without a StageManager the popup still appears, with 0 as the needed count.
    const int needed = stages != nullptr ? stages->GetMapData().stonePlateCount() : 0;
    label->SetText(Format(texts != nullptr ? texts->remainStonePlateCountText : std::string(),
                          StageManager::currentStonePlateCount(), needed));
    engine::TweenManager::Of(runtime())
        .ColorTo(*label, endColor, kFadeSeconds)
        .OnComplete([ref = stonePlateCountText] {
            // The fade outlasts this call, so the label is looked up again in case it has gone by
            // then.
            if (engine::Text* l = ref.Get()) {
                l->gameObject().SetActive(false);
            }
        });
}

}  // namespace dw
