/*
 * Shows a number over the hero by spawning a pooled copy near the given point, choosing its text
 * from the amount, and starting a rise and a fade on its PopUpTextMover. Awake requests the pool
 * from the pool manager. When the manager, a copy or the mover is missing, the number is dropped
 * silently.
 */
#include "game/hero/HitText.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "game/hero/PopUpTextMover.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {
namespace {

constexpr const char* kPoolKey = "HitTextEffect";
constexpr float kRise = 1.5f;
constexpr float kSeconds = 0.65f;

}  // namespace

void HitText::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->MakePool(kPoolKey, hitTextEffectPrefab, kPoolSize);
    }
}

void HitText::Show(engine::Vec2 spawnPos, float damage, engine::Color color) {
    const float x = engine::Random::Range(spawnPos.x - 0.1f, spawnPos.x + 0.1f);
    const float y = engine::Random::Range(spawnPos.y - 0.3f, spawnPos.y + 0.3f);
    ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
    engine::GameObject* copy = pools ? pools->Spawn(kPoolKey, {x, y}) : nullptr;
    PopUpTextMover* mover = copy ? copy->GetComponent<PopUpTextMover>() : nullptr;
    if (!mover) {
        return;
    }
    // Taken from the copy, so the rise covers 1.5 units from the randomly offset start, not from
    // spawnPos.
    const engine::Vec3 at = copy->transform().position();
    // Only an exact 0 reads MISS; a damage of 0.4 is cut to "0".
    const std::string text =
        damage == 0 ? "MISS" : std::to_string(engine::TruncatedTo<long long>(damage));
    mover->Move(text, {at.x, at.y + kRise}, color, kSeconds, engine::Ease::Linear);
    mover->Fade(kSeconds, 0.8f);
}

}  // namespace dw
