/*
 * Builds an endless two-fade sequence on the label at creation; one pulse lasts 1 + 0.9 = 1.9 s.
 * Without a label no sequence is made.
 */
#include "game/shell/TapToStart.h"

#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"

namespace dw {

void TapToStart::Awake() {
    engine::Text* label = text.Get();
    if (label == nullptr) {
        return;
    }
    auto& tweens = engine::TweenManager::Of(runtime());
    auto& loop = tweens.NewSequence();
    loop.Append(tweens.Fade(*label, 0.5f, 1));
    loop.Append(tweens.Fade(*label, 1, 0.9f));
    loop.SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace dw
