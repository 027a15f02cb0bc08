/*
 * Builds two fades as one repeating sequence in the sprite's own runtime.
 */
#include "game/shell/SpriteBlink.h"

#include "engine/SpriteRenderer.h"
#include "engine/TweenManager.h"

namespace dw {

void SpriteBlink::Start(engine::SpriteRenderer* sprite, Step first, Step second) {
    if (!sprite) {
        return;
    }
    auto& tweens = engine::TweenManager::Of(sprite->runtime());
    auto& loop = tweens.NewSequence();
    loop.Append(tweens.Fade(*sprite, first.alpha, first.seconds));
    loop.Append(tweens.Fade(*sprite, second.alpha, second.seconds));
    // A count of -1 repeats without end; steps {0.15, 1} and {1, 2} make a round of 3 s.
    loop.SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace dw
