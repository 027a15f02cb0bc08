/*
 * Makes two object pools when it wakes and later spawns their copies at requested positions. Both
 * steps take the pool name from the same enum, which is how a spawn finds its pool. The pool
 * manager must be registered first, because the pools are made only in Awake.
 */
#include "game/hero/PlayerSubAnimManager.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "game/world/GameTag.h"
#include "game/world/ObjectPoolingManager.h"

namespace dw {
namespace {

void ShowFrom(GameTag::PlayerSubEffect effect, engine::Vec2 pos) {
    if (ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get()) {
        // A used-up pool gives nothing: that mark is simply not shown.
        pools->Spawn(GameTag::Name(effect), pos);
    }
}

}  // namespace

void PlayerSubAnimManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    ObjectPoolingManager* pools = ObjectPoolingManager::instance.Get();
    // The instance is already claimed here, so callers still find this component without a
    // manager, and their requests show nothing.
    if (pools == nullptr) {
        engine::Log::Warning("effects", "no object pools in the scene: kill marks stay hidden");
        return;
    }
    pools->MakePool(GameTag::Name(GameTag::PlayerSubEffect::Slash), slashEffectPrefab,
                    kSlashPoolSize, &transform());
    pools->MakePool(GameTag::Name(GameTag::PlayerSubEffect::HeadShot), headShotPrefab,
                    kHeadShotPoolSize, &transform());
}

void PlayerSubAnimManager::ShowSlashEffect(engine::Vec2 pos) {
    ShowFrom(GameTag::PlayerSubEffect::Slash, pos);
}

void PlayerSubAnimManager::ShowHeadShotEffect(engine::Vec2 pos) {
    ShowFrom(GameTag::PlayerSubEffect::HeadShot, pos);
}

}  // namespace dw
