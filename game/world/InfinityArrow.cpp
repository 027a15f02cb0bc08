/*
 * Starts an endless back-and-forth tween of the widget's anchored height, or does nothing when no
 * widget is set.
 */
#include "game/world/InfinityArrow.h"

#include "engine/TweenManager.h"

namespace dw {

void InfinityArrow::Awake() {
    if (engine::RectTransform* widget = rt.Get()) {
        engine::TweenManager::Of(runtime())
            .AnchorMoveY(*widget, kLowY, kHalfSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

}  // namespace dw
