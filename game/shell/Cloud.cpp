/*
 * Recycles a fixed pool of sprites, using an object's active flag as the mark that it is in
 * flight. Awake hides the whole pool, launches up to five clouds part-way across, then starts the
 * endless spawn routine. Each launch ends by deactivating the object, which returns it to the
 * pool.
 */
#include "game/shell/Cloud.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"

namespace dw {

void Cloud::Awake() {
    for (const auto& cloud : cloudSrs) {
        if (engine::SpriteRenderer* sr = cloud.Get()) {
            sr->gameObject().SetActive(false);
        }
    }
    for (int i = 0; i < 5; ++i) {
        ShowCloudRapidly();
    }
    StartRoutine("ShowCloud", ShowCloud());
}

engine::SpriteRenderer* Cloud::PickFreeCloud() {
    if (cloudSrs.empty()) {
        return nullptr;
    }
    // One draw with no retry: if it hits a cloud in flight or a missing one, this spawn is skipped
    // even when others are free.
    const int index = engine::Random::Range(0, static_cast<int>(cloudSrs.size()));
    engine::SpriteRenderer* sr = cloudSrs[static_cast<std::size_t>(index)].Get();
    if (!sr || sr->gameObject().activeSelf()) {
        return nullptr;
    }
    if (!cloudSprites.empty()) {
        const int picture = engine::Random::Range(0, static_cast<int>(cloudSprites.size()));
        sr->SetSprite(cloudSprites[static_cast<std::size_t>(picture)]);
    }
    return sr;
}

void Cloud::ShowCloudRapidly() {
    if (engine::SpriteRenderer* sr = PickFreeCloud()) {
        MoveCloudRapidly(sr->transform());
    }
}

void Cloud::MoveCloudRapidly(engine::Transform& cloud) {
    // Added to the spawn position of -11.5, this gives a start between -7.5 and -1.5.
    const float offset = engine::Random::Range(4.0f, 10.0f);
    Launch(cloud, spawnXPos + offset);
}

void Cloud::MoveCloud(engine::Transform& cloud) {
    Launch(cloud, spawnXPos);
}

void Cloud::Launch(engine::Transform& cloud, float startX) {
    auto& tweens = engine::TweenManager::Of(runtime());
    // Ends any tween left on this transform, so two moves cannot compete for its position.
    tweens.Kill(cloud);
    engine::GameObject& object = cloud.gameObject();
    object.SetActive(true);
    const float y = engine::Random::Range(minSpawnYPos, maxSpawnYPos);
    cloud.SetPosition({startX, y, cloud.position().z});
    // The time does not depend on the distance, so clouds started part-way tend to drift more
    // slowly than those crossing the full 23 units.
    const float seconds = engine::Random::Range(minMoveSec, maxMoveSec);
    tweens.MoveX(cloud, disspawnXPos, seconds).SetEase(engine::Ease::Linear).OnComplete([&object] {
        object.SetActive(false);
    });
}

engine::Routine Cloud::ShowCloud() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(minSpawnTime, maxSpawnTime));
        if (engine::SpriteRenderer* sr = PickFreeCloud()) {
            MoveCloud(sr->transform());
        }
    }
}

}  // namespace dw
