/*
 * Breaks a unit into its sprite parts: DoAnim starts a routine that detaches them all in one pass,
 * waits out the tumble, then fades each part and destroys its object when the fade ends. The
 * references are resolved again after the wait, since a part may have been destroyed meanwhile.
 */
#include "game/hero/DeadAnimManager.h"

#include <cstddef>
#include <utility>

#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace dw {

void DeadAnimManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void DeadAnimManager::DoAnim(std::vector<engine::Ref<engine::SpriteRenderer>> bodyParts) {
    StartRoutine("RunAnim", RunAnim(std::move(bodyParts)));
}

// The list is taken by value so that the routine owns it: it is read again after the wait, when
// the caller's list may be gone.
engine::Routine DeadAnimManager::RunAnim(
    std::vector<engine::Ref<engine::SpriteRenderer>> bodyParts) {
    for (std::size_t i = 0; i < bodyParts.size(); ++i) {
        engine::SpriteRenderer* part = bodyParts[i].Get();
        if (part == nullptr) {
            continue;
        }
        engine::GameObject& object = part->gameObject();
        // Keep the size the part had under its unit's footprint scale too.
        const engine::Vec3 size = object.transform().lossyScale();
        object.transform().SetParent(nullptr, true);
        // Without a parent the local scale is the world scale, so writing back the size read
        // before detaching keeps the part as large as it was.
        object.transform().SetLocalScale(size);
        // The last part is the unit's anchor piece: it stays where it stood.
        if (i + 1 == bodyParts.size()) {
            continue;
        }
        if (auto* body = object.GetComponent<engine::Rigidbody2D>()) {
            body->SetSimulated(true);
        }
        if (auto* collider = object.GetComponent<engine::CircleCollider2D>()) {
            collider->SetEnabled(true);
        }
    }

    co_await engine::WaitForSeconds(kTumbleSeconds);

    auto& tweens = engine::TweenManager::Of(runtime());
    engine::Runtime& rt = runtime();
    for (const auto& ref : bodyParts) {
        engine::SpriteRenderer* part = ref.Get();
        if (part == nullptr) {
            continue;
        }
        // The callback resolves this reference when the fade ends, so an object destroyed before
        // then is skipped.
        engine::Ref<engine::GameObject> object = part->gameObject().ref();
        tweens.Fade(*part, 0, kFadeSeconds).OnComplete([object, &rt] {
            if (engine::GameObject* o = object.Get()) {
                rt.Destroy(*o);
            }
        });
    }
}

}  // namespace dw
