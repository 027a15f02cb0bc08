/*
 * Runs the bubble's pop-up as two chained tweens, growth then typing, both on the same clock. The
 * sentence overload resolves its member pointer and forwards to the string one.
 */
#include "game/shell/TutorialDescription.h"

#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "game/shell/LocalizationString.h"

namespace dw {

void TutorialDescription::PopUp(std::string text, engine::Vec3 scale, bool unscaledTime) {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    engine::Transform& bubble = transform();
    // A quick reopening may find old tweens running; left alive, they would compete with the new
    // growth or typing.
    tweens.Kill(bubble);
    if (engine::Text* label = infoText.Get()) {
        tweens.Kill(*label);
    }
    bubble.SetLocalScale({0, 0, 0});
    tweens.Scale(bubble, scale, kGrowSeconds)
        .SetUnscaledTime(unscaledTime)
        .OnComplete([label = infoText, text = std::move(text), unscaledTime] {
            // The label is held as a Ref and checked again, as it may be gone when the growth
            // ends.
            if (engine::Text* shown = label.Get()) {
                engine::TweenManager::Current()
                    .TypeText(*shown, text, kTypeSeconds)
                    .SetUnscaledTime(unscaledTime);
            }
        });
}

void TutorialDescription::PopUp(std::string LocalizationString::*text, engine::Vec3 scale,
                                bool unscaledTime) {
    const LocalizationString* texts = LocalizationString::instance.Get();
    PopUp(texts != nullptr ? texts->*text : std::string(), scale, unscaledTime);
}

}  // namespace dw
