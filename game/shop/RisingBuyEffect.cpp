/*
 * Restarts a rising tween each time the effect is enabled and gives the object back to its pool
 * when the tween completes.
 */
#include "game/shop/RisingBuyEffect.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

void RisingBuyEffect::OnEnable() {
    engine::Transform* picture = pictureTr.Get();
    if (picture == nullptr) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    // A reused object may still have its last move pending, which would compete with the new one.
    tweens.Kill(*picture);
    picture->SetPosition({0, 0, 0});
    tweens.MoveY(*picture, picture->position().y + kRise, kSeconds)
        .OnComplete([self = RefTo(this)] {
            RisingBuyEffect* effect = self.Get();
            ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
            // The effect may be gone or already inactive by now; the check keeps an inactive one
            // from being returned again.
            if (effect != nullptr && pools != nullptr && effect->gameObject().activeSelf()) {
                pools->Disspawn(effect->gameObject());
            }
        });
}

}  // namespace dw
