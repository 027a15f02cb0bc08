#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "game/world/PrefabPool.h"

namespace dw {

// The scene's registry of named object pools. A pool is made once per key
// with a fixed number of inactive copies and never grows: when every copy is
// in use, a request yields nothing. No copy is created or destroyed during
// play except by Remove.
class ObjectPoolingManager : public engine::Component {
public:
    // The registered manager: the first one while none is alive; a later one
    // stays inert.
    inline static engine::Ref<ObjectPoolingManager> instance;

    // Makes count inactive copies of the template under key (case-sensitive),
    // placed under parent when one is given. A key that already has a pool
    // keeps that pool as it is, whatever count is asked for now.
    void MakePool(std::string_view key, const engine::Template& prefab, int count,
                  engine::Transform* parent = nullptr);
    // Takes an available copy, activates it and puts it at (x, y, 0).
    // nullptr when no pool has the key or the pool is used up.
    engine::GameObject* Spawn(std::string_view key, engine::Vec2 position);
    // As Spawn without activating the copy; its user activates it later.
    engine::GameObject* SetPosOnly(std::string_view key, engine::Vec2 position);
    // Returns a copy to its pool and deactivates it; ignored for objects no
    // pool made and for copies already returned.
    void Disspawn(engine::GameObject& copy);
    // Takes an in-use copy out of its pool for good and destroys it; ignored
    // for objects no pool made and for available copies.
    void Remove(engine::GameObject& copy);

    // The pool under a key, or nullptr (tests and diagnostics).
    const PrefabPool* FindPool(std::string_view key) const;

    void Awake() override;

private:
    std::map<std::string, std::unique_ptr<PrefabPool>, std::less<>> pools_;
    // Every copy any pool made, with the pool that owns it.
    std::unordered_map<const engine::GameObject*, PrefabPool*> objectPool;
};

}  // namespace dw
