#pragma once

#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dw {

// One named pool: a fixed set of copies of one template, each either in use
// or available. A copy is in at most one of the two sets. Both sets keep the
// order in which copies entered them, so the copy handed out is always the
// longest-available one.
class PrefabPool {
public:
    // A set of copies in entry order, with constant-time removal; only
    // membership and order matter. Entries live in a slot array linked in
    // entry order, and a copy's key stays in the index after it leaves (as
    // an empty mark), so copies cycling through a pool allocate nothing.
    class CopySet {
    public:
        bool Contains(const engine::GameObject* copy) const;
        bool empty() const { return size_ == 0; }
        int size() const { return size_; }
        // The longest-held live copy; copies destroyed behind the pool's back
        // are dropped on the way.
        engine::GameObject* First();
        void Add(engine::GameObject& copy);
        void Erase(const engine::GameObject* copy);

    private:
        static constexpr int kNone = -1;
        struct Slot {
            engine::Ref<engine::GameObject> copy;
            const engine::GameObject* key = nullptr;
            int previous = kNone;
            int next = kNone;
        };
        void Unlink(int slot);

        std::vector<Slot> slots_;
        int head_ = kNone;
        int tail_ = kNone;
        // Unused slots, chained through `next`.
        int free_ = kNone;
        int size_ = 0;
        // Slot per key; kNone for a key whose copy has left.
        std::unordered_map<const engine::GameObject*, int> index_;
    };

    // Copies in use, and copies available.
    CopySet activeDic;
    CopySet inactiveDic;

    // Deactivates a new copy and makes it available.
    void SetObjectInActiveDic(engine::GameObject& copy);
    // Takes the first available copy, activates it (its activation set-up
    // runs here, at its old place), then moves it to (x, y, 0). Nothing when
    // no copy is available.
    engine::GameObject* Spawn(engine::Vec2 position);
    // As Spawn without the activation: the copy counts as in use and its
    // user activates it later.
    engine::GameObject* SetPosOnly(engine::Vec2 position);
    // Makes an in-use copy available again and deactivates it; anything else
    // (an available copy, an empty in-use set) is ignored.
    void Disspawn(engine::GameObject& copy);
    // Takes an in-use copy out of the pool for good and destroys it; an
    // available copy is left alone. Returns whether the copy was removed.
    bool Remove(engine::GameObject& copy);

private:
    engine::GameObject* Take(engine::Vec2 position, bool activate);
};

}  // namespace dw
