#include "game/world/PrefabPool.h"

#include "engine/Runtime.h"

namespace dw {

bool PrefabPool::CopySet::Contains(const engine::GameObject* copy) const {
    auto it = index_.find(copy);
    return it != index_.end() && it->second->Get() == copy;
}

engine::GameObject* PrefabPool::CopySet::First() {
    while (!order_.empty() && !order_.front()) {
        // A stale entry: its key may have been reused, so drop it by position.
        for (auto it = index_.begin(); it != index_.end(); ++it) {
            if (it->second == order_.begin()) {
                index_.erase(it);
                break;
            }
        }
        order_.pop_front();
    }
    return order_.empty() ? nullptr : order_.front().Get();
}

void PrefabPool::CopySet::Add(engine::GameObject& copy) {
    if (Contains(&copy)) {
        return;
    }
    Erase(&copy);  // a stale entry under the same address
    order_.push_back(copy.ref());
    index_[&copy] = std::prev(order_.end());
}

void PrefabPool::CopySet::Erase(const engine::GameObject* copy) {
    auto it = index_.find(copy);
    if (it == index_.end()) {
        return;
    }
    order_.erase(it->second);
    index_.erase(it);
}

void PrefabPool::SetObjectInActiveDic(engine::GameObject& copy) {
    copy.SetActive(false);
    inactiveDic.Add(copy);
}

engine::GameObject* PrefabPool::Take(engine::Vec2 position, bool activate) {
    engine::GameObject* copy = inactiveDic.First();
    if (copy == nullptr) {
        return nullptr;
    }
    activeDic.Add(*copy);
    if (activate) {
        copy->SetActive(true);
    }
    copy->transform().SetPosition({position.x, position.y, 0});
    inactiveDic.Erase(copy);
    return copy;
}

engine::GameObject* PrefabPool::Spawn(engine::Vec2 position) {
    return Take(position, true);
}

engine::GameObject* PrefabPool::SetPosOnly(engine::Vec2 position) {
    return Take(position, false);
}

void PrefabPool::Disspawn(engine::GameObject& copy) {
    if (activeDic.empty() || inactiveDic.Contains(&copy)) {
        return;
    }
    inactiveDic.Add(copy);
    copy.SetActive(false);
    activeDic.Erase(&copy);
}

bool PrefabPool::Remove(engine::GameObject& copy) {
    if (!activeDic.Contains(&copy)) {
        return false;
    }
    activeDic.Erase(&copy);
    copy.runtime().Destroy(copy);
    return true;
}

}  // namespace dw
