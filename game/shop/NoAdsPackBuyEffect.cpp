/*
 * Restarts the picture's rise from the centre and sends the icons flying, even when no picture is
 * set.
 */
#include "game/shop/NoAdsPackBuyEffect.h"

#include "engine/Runtime.h"
#include "engine/TweenManager.h"

namespace dw {

void NoAdsPackBuyEffect::DoEffect() {
    if (engine::Transform* picture = noAdsImageTr.Get()) {
        engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
        // An earlier rise still running would pull the picture away from its new start.
        tweens.Kill(*picture);
        picture->SetPosition({0, 0, 0});
        tweens.MoveY(*picture, picture->position().y + kRise, moveDuration);
    }
    FlyIcons();
}

}  // namespace dw
