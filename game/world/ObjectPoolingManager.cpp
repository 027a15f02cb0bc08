/*
 * Keeps two lookups over the same pools: by key for taking copies out, and by object address for
 * giving them back, so whoever returns a copy need not know its key. MakePool must have run for a
 * key before Spawn or SetPosOnly can yield anything for it.
 */
#include "game/world/ObjectPoolingManager.h"

#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

void ObjectPoolingManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void ObjectPoolingManager::MakePool(std::string_view key, const engine::Template& prefab, int count,
                                    engine::Transform* parent) {
    if (pools_.find(key) != pools_.end()) {
        return;
    }
    auto pool = std::make_unique<PrefabPool>();
    PrefabPool& made = *pool;
    pools_.emplace(std::string(key), std::move(pool));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = runtime().Instantiate(prefab);
        // The raw pool pointer stays valid because the pool lives on the heap and nothing here
        // erases from pools_.
        objectPool[&copy] = &made;
        made.SetObjectInActiveDic(copy);
        if (parent != nullptr) {
            copy.transform().SetParent(parent);
        }
    }
}

engine::GameObject* ObjectPoolingManager::Spawn(std::string_view key, engine::Vec2 position) {
    auto it = pools_.find(key);
    return it == pools_.end() ? nullptr : it->second->Spawn(position);
}

engine::GameObject* ObjectPoolingManager::SetPosOnly(std::string_view key, engine::Vec2 position) {
    auto it = pools_.find(key);
    return it == pools_.end() ? nullptr : it->second->SetPosOnly(position);
}

void ObjectPoolingManager::Disspawn(engine::GameObject& copy) {
    auto it = objectPool.find(&copy);
    if (it != objectPool.end()) {
        it->second->Disspawn(copy);
    }
}

void ObjectPoolingManager::Remove(engine::GameObject& copy) {
    auto it = objectPool.find(&copy);
    // The owner entry goes only when the pool really let the copy go. An available copy keeps its
    // entry, so later calls still find its pool.
    if (it != objectPool.end() && it->second->Remove(copy)) {
        objectPool.erase(it);
    }
}

const PrefabPool* ObjectPoolingManager::FindPool(std::string_view key) const {
    auto it = pools_.find(key);
    return it == pools_.end() ? nullptr : it->second.get();
}

}  // namespace dw
