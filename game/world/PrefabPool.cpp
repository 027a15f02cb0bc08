/*
 * Moves copies between an available and an in-use set. Each set is a doubly linked list laid over
 * a slot vector, with an index from object address to slot. Take moves the head of inactiveDic to
 * the tail of activeDic, and Disspawn moves a copy back to the tail of inactiveDic.
 */
#include "game/world/PrefabPool.h"

#include "engine/Runtime.h"

namespace dw {

bool PrefabPool::CopySet::Contains(const engine::GameObject* copy) const {
    const auto it = index_.find(copy);
    // A new object may reuse a destroyed copy's address, so an index entry is not proof enough:
    // the slot's Ref must still yield this very object.
    return it != index_.end() && it->second != kNone &&
           slots_[static_cast<std::size_t>(it->second)].copy.Get() == copy;
}

engine::GameObject* PrefabPool::CopySet::First() {
    while (head_ != kNone && !slots_[static_cast<std::size_t>(head_)].copy) {
        // A stale entry: its key may since have been given to another copy.
        const int stale = head_;
        // The key is looked up before Unlink, which clears it.
        const auto it = index_.find(slots_[static_cast<std::size_t>(stale)].key);
        if (it != index_.end() && it->second == stale) {
            it->second = kNone;
        }
        Unlink(stale);
    }
    return head_ == kNone ? nullptr : slots_[static_cast<std::size_t>(head_)].copy.Get();
}

void PrefabPool::CopySet::Add(engine::GameObject& copy) {
    if (Contains(&copy)) {
        return;
    }
    Erase(&copy);  // a stale entry under the same address
    int slot = free_;
    if (slot != kNone) {
        // Freed slots are used up before the vector grows. Links are indices rather than pointers,
        // so growth does not break them.
        free_ = slots_[static_cast<std::size_t>(slot)].next;
    } else {
        slot = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    entry.copy = copy.ref();
    entry.key = &copy;
    entry.previous = tail_;
    entry.next = kNone;
    if (tail_ != kNone) {
        slots_[static_cast<std::size_t>(tail_)].next = slot;
    } else {
        head_ = slot;
    }
    tail_ = slot;
    ++size_;
    index_[&copy] = slot;
}

void PrefabPool::CopySet::Erase(const engine::GameObject* copy) {
    const auto it = index_.find(copy);
    if (it == index_.end() || it->second == kNone) {
        return;
    }
    Unlink(it->second);
    it->second = kNone;
    // Keys of copies long gone are dropped once they outnumber the set.
    if (index_.size() > 2 * static_cast<std::size_t>(size_) + 64) {
        // With 10 copies held, this runs once the index exceeds 84 keys. The iterator must not be
        // used after it.
        std::erase_if(index_, [](const auto& entry) { return entry.second == kNone; });
    }
}

// Takes a slot out of the entry list, moving head_ or tail_ if it stood at an end, and pushes it
// on the free chain. The index is not touched, so the caller must clear the key's mark.
void PrefabPool::CopySet::Unlink(int slot) {
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    if (entry.previous != kNone) {
        slots_[static_cast<std::size_t>(entry.previous)].next = entry.next;
    } else {
        head_ = entry.next;
    }
    if (entry.next != kNone) {
        slots_[static_cast<std::size_t>(entry.next)].previous = entry.previous;
    } else {
        tail_ = entry.previous;
    }
    entry.copy.Reset();
    entry.key = nullptr;
    entry.previous = kNone;
    entry.next = free_;
    free_ = slot;
    --size_;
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
    // Erased last, so a Disspawn of this copy from its own activation set-up still finds it
    // available and is ignored.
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
    // Listed as available before it is deactivated, so a nested Disspawn set off by the
    // deactivation stops at the check above.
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
