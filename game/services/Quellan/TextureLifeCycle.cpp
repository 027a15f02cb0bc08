/*
 * Tracks image loading with a countdown that load sets and onEachTextureLoad lowers.
 */
#include "game/services/Quellan/TextureLifeCycle.h"

#include "game/services/Quellan/PromotionData.h"

namespace dw::Quellan {

void TextureLifeCycle::load() {
    restJob = static_cast<int>(PromotionData::crossPromotionData.resourceUrl.size());
    State(Status::LOAD);
}

// Three images count 3, 2, 1, 0, and the last one reports true. A failure does not lower the
// count, so with one report per image true cannot follow false.
void TextureLifeCycle::onEachTextureLoad(bool loaded) {
    if (loaded) {
        --restJob;
        if (restJob == 0) {
            State(Status::LOAD_ALL);
            if (onAllTextureLoad) {
                onAllTextureLoad(true);
            }
        }
        return;
    }
    if (!invokeFailAction) {
        invokeFailAction = true;
        if (onAllTextureLoad) {
            onAllTextureLoad(false);
        }
    }
}

void TextureLifeCycle::State(Status next) {
    state = next;
    const auto listeners = onStateChange;
    for (const auto& listener : listeners) {
        if (listener) {
            listener(next);
        }
    }
}

}  // namespace dw::Quellan
