/*
 * Shows a damage number by spawning a pooled copy at a slightly random spot and telling its
 * PopUpTextMover to rise and fade. Awake asks the pool manager for the pool that Show later draws
 * from under the same key; with no manager, Show does nothing.
 */
#include "game/hero/AttackText.h"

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

constexpr const char* kPoolKey = "AttackTextEffect";
constexpr engine::Color kHeadShotColor{1, 0, 0, 1};
constexpr float kRise = 1.5f;

}  // namespace

void AttackText::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    criticalColor = {1, 176.0f / 255.0f, 6.0f / 255.0f, 1};
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        pools->MakePool(kPoolKey, attackTextEffectPrefab, kPoolSize);
    }
}

void AttackText::Show(engine::Vec2 spawnPos, float damage, bool isCritical, bool isInstantKill) {
    const float x = engine::Random::Range(spawnPos.x - 0.1f, spawnPos.x + 0.1f);
    const float y = engine::Random::Range(spawnPos.y - 0.3f, spawnPos.y + 0.3f);
    ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
    engine::GameObject* copy = pools ? pools->Spawn(kPoolKey, {x, y}) : nullptr;
    PopUpTextMover* mover = copy ? copy->GetComponent<PopUpTextMover>() : nullptr;
    if (!mover) {
        return;  // every number is on screen: this one is not shown
    }
    // The end point is measured from where the copy stands, random offset included, so each number
    // rises the same 1.5 units.
    const engine::Vec3 at = copy->transform().position();
    const engine::Vec2 end{at.x, at.y + kRise};
    // The fraction is cut off, not rounded: 12.9 shows as 12.
    const std::string digits = std::to_string(engine::TruncatedTo<long long>(damage));
    // An instant kill wins over a critical hit, and its fixed text replaces the digits.
    if (isInstantKill) {
        mover->MoveByHeadShot("HEAD SHOT", end, kHeadShotColor, 1, engine::Ease::Linear);
    } else if (isCritical) {
        mover->MoveByCritical(digits, end, criticalColor, 1, engine::Ease::Linear);
    } else {
        mover->Move(digits, end, engine::Color::white(), 0.6f, engine::Ease::Linear);
    }
    mover->Fade(1, 0.5f);
}

}  // namespace dw
