/*
 * Plays the flight of a pick-up effect. Fly gives each image its starting place and scale, then
 * runs two tweens side by side: one grows and then shrinks the image, the other moves it to endPos
 * and hands the copy back to its pool.
 */
#include "game/progression/AcquireEffect.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {

void AcquireEffect::Fly(float startSpread, float startScale, float peakScale) {
    engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
    const engine::Vec3 small{startScale, startScale, 0};
    const engine::Vec3 large{peakScale, peakScale, 0};
    const float shrinkTime = scaleSmallerDuration;
    // The completion callbacks hold references and look the object up again, since it may be gone
    // when a tween ends.
    engine::Ref<engine::GameObject> self = gameObject().ref();
    for (const engine::Ref<engine::GameObject>& image : images) {
        engine::GameObject* object = image.Get();
        if (!object) {
            continue;
        }
        engine::Transform& t = object->transform();
        // Drops the tweens and callbacks of an earlier play of this copy.
        tweens.Kill(t);
        engine::Vec3 start{0, 0, 0};
        if (startSpread > 0) {
            start.x = engine::Random::Range(-startSpread, startSpread);
            start.y = engine::Random::Range(-startSpread, startSpread);
        }
        t.SetPosition(start);
        t.SetLocalScale(small);
        // With the default times, 0.4 s of growing and 0.3 s of shrinking add up to the 0.7 s
        // move, so the image is small again as it arrives.
        tweens.Scale(t, large, scaleBiggerDuration).OnComplete([image, small, shrinkTime, &tweens] {
            if (engine::GameObject* o = image.Get()) {
                tweens.Scale(o->transform(), small, shrinkTime);
            }
        });
        // The first image to arrive returns the copy; the pool ignores the
        // later returns of a copy that is already back.
        tweens.Move(t, engine::Vec3{endPos.x, endPos.y, 0}, moveDuration)
            .SetEase(engine::Ease::InQuart)
            .SetLink(gameObject())
            .OnComplete([self] {
                engine::GameObject* copy = self.Get();
                ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
                if (copy && pools) {
                    pools->Disspawn(*copy);
                }
            });
    }
}

}  // namespace dw
