/*
 * Tests the pools of ready-made object copies: how a pool is filled, how a copy goes out and comes
 * back, what a caller gets once none is left, and how the ordered set behind a pool keeps its
 * order. Each test gets a new runtime with one manager, and the copies carry a small component
 * that counts activations, so that placing a copy can be told from activating it. A copy moves
 * from the pool's inactive set to its active set through Spawn or SetPosOnly and back through
 * Disspawn, while Remove takes it out for good. Destruction is checked only after a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Template.h"
#include "game/world/ObjectPoolingManager.h"

namespace {

using dw::ObjectPoolingManager;

// Counts the activations of a pooled copy and notes where it stood then.
class Probe final : public engine::Component {
public:
    // Stays 0 until the first activation, which is how the tests see that building or placing a
    // copy runs no set-up.
    int enables = 0;
    engine::Vec3 positionAtEnable;
    void OnEnable() override {
        ++enables;
        // Read inside the activation, so a move that Spawn makes afterwards does not show here.
        positionAtEnable = transform().position();
    }
};

// Used for each pool in these tests. The Probe it adds also marks a copy, so a search over all
// objects can pick out what the pool made.
const engine::Template kEffect{"effect", false,
                               [](engine::GameObject& g) { g.AddComponent<Probe>(); }};

class Pools : public testing::Test {
protected:
    // Must stay declared before pools: members are initialised in this order, and the manager's
    // object is created in this runtime.
    engine::Runtime runtime{{}};
    ObjectPoolingManager& pools =
        runtime.CreateObject("pools").AddComponent<ObjectPoolingManager>();
};

TEST_F(Pools, CopiesAreMadeOnceInactiveAndRunNoSetUp) {
    pools.MakePool("Slash", kEffect, 3);
    const dw::PrefabPool* pool = pools.FindPool("Slash");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->inactiveDic.size(), 3);
    EXPECT_EQ(pool->activeDic.size(), 0);
    int copies = 0;
    // Goes over every object in the runtime, not just the pool's sets, so a surplus copy would be
    // counted too. A count of 0 enables shows that no copy was switched on even for a moment while
    // it was built.
    for (engine::GameObject* o : runtime.AllObjects()) {
        if (Probe* p = o->GetComponent<Probe>()) {
            ++copies;
            EXPECT_FALSE(o->activeSelf());
            EXPECT_EQ(p->enables, 0);
        }
    }
    EXPECT_EQ(copies, 3);
}

TEST_F(Pools, AnExistingKeyKeepsItsFirstSize) {
    pools.MakePool("Ball", kEffect, 2);
    // The second call with a known key leaves the pool alone: it still holds 2 copies, not 10 or
    // 12.
    pools.MakePool("Ball", kEffect, 10);
    EXPECT_EQ(pools.FindPool("Ball")->inactiveDic.size(), 2);
    EXPECT_EQ(pools.FindPool("ball"), nullptr) << "keys are case-sensitive";
}

TEST_F(Pools, APoolNeverGrowsAndAReturnedCopyIsReused) {
    pools.MakePool("Meteor", kEffect, 2);
    engine::GameObject* a = pools.Spawn("Meteor", {1, 2});
    engine::GameObject* b = pools.Spawn("Meteor", {3, 4});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Both copies are out, so the third request gets null instead of a new copy. Callers have to
    // be ready for that.
    EXPECT_EQ(pools.Spawn("Meteor", {5, 6}), nullptr);
    pools.Disspawn(*a);
    EXPECT_FALSE(a->activeSelf());
    // The copy just returned is the only one available, so the same pointer must come back, now at
    // the new place.
    EXPECT_EQ(pools.Spawn("Meteor", {7, 8}), a);
    EXPECT_EQ(a->transform().position(), engine::Vec3(7, 8, 0));
}

TEST_F(Pools, SpawnActivatesBeforeMoving) {
    pools.MakePool("HitTextEffect", kEffect, 1);
    engine::GameObject* copy = pools.Spawn("HitTextEffect", {4, -2});
    ASSERT_NE(copy, nullptr);
    Probe* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->enables, 1);
    // Set-up code that reads its position in OnEnable gets the place from before the spawn, here
    // the origin, and not (4, -2).
    EXPECT_EQ(probe->positionAtEnable, engine::Vec3(0, 0, 0)) << "set-up sees the old place";
    EXPECT_EQ(copy->transform().position(), engine::Vec3(4, -2, 0));
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(Pools, SetPosOnlyPlacesWithoutActivatingAndCanBeReturned) {
    pools.MakePool("Soil", kEffect, 1);
    engine::GameObject* copy = pools.SetPosOnly("Soil", {1.68f, -3.36f});
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Probe>()->enables, 0);
    EXPECT_EQ(copy->transform().position(), engine::Vec3(1.68f, -3.36f, 0));
    EXPECT_EQ(pools.FindPool("Soil")->activeDic.size(), 1) << "it counts as in use";
    // The single copy counts as taken although it was never activated, so nothing is left to hand
    // out.
    EXPECT_EQ(pools.SetPosOnly("Soil", {0, 0}), nullptr);
    // The copy is inactive already, yet it can be returned: what counts is its place in the active
    // set, not activeSelf.
    pools.Disspawn(*copy);
    EXPECT_EQ(pools.FindPool("Soil")->inactiveDic.size(), 1);
}

TEST_F(Pools, ReturningTwiceOrReturningStrangersIsHarmless) {
    pools.MakePool("Slash", kEffect, 2);
    engine::GameObject* a = pools.Spawn("Slash", {0, 0});
    pools.Disspawn(*a);
    // By now the copy is back among the available ones. Listing it again would make the count 3
    // and let two callers receive the same object.
    pools.Disspawn(*a);
    EXPECT_EQ(pools.FindPool("Slash")->inactiveDic.size(), 2);
    EXPECT_EQ(pools.FindPool("Slash")->activeDic.size(), 0);
    engine::GameObject& stranger = runtime.CreateObject("stranger");
    pools.Disspawn(stranger);
    pools.Remove(stranger);
    // A destruction would take effect by the end of this frame, so the checks come after it.
    runtime.RunFrames(1);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_FALSE(stranger.destroyRequested());
}

TEST_F(Pools, RemoveDestroysOnlyCopiesInUse) {
    pools.MakePool("Mummy", kEffect, 2);
    engine::GameObject* used = pools.Spawn("Mummy", {0, 0});
    // Turns false once the object is destroyed, whereas the raw pointer must not be used after the
    // frame below.
    engine::Ref<engine::GameObject> usedRef = used->ref();
    pools.Remove(*used);
    runtime.RunFrames(1);
    EXPECT_FALSE(usedRef) << "the copy was destroyed";
    const dw::PrefabPool* pool = pools.FindPool("Mummy");
    EXPECT_EQ(pool->activeDic.size(), 0);
    EXPECT_EQ(pool->inactiveDic.size(), 1) << "the pool has one copy fewer";

    // The copy in use is gone, so the one object that still has a Probe is the copy waiting in the
    // pool.
    engine::GameObject* available = nullptr;
    for (engine::GameObject* o : runtime.AllObjects()) {
        if (o->GetComponent<Probe>() != nullptr) {
            available = o;
        }
    }
    ASSERT_NE(available, nullptr);
    engine::Ref<engine::GameObject> availableRef = available->ref();
    pools.Remove(*available);
    runtime.RunFrames(1);
    EXPECT_TRUE(availableRef) << "an available copy is neither removed nor destroyed";
    EXPECT_EQ(pool->inactiveDic.size(), 1);
}

// An unknown key gives null, the same answer as an exhausted pool, so the result alone does not
// tell a caller which of the two happened.
TEST_F(Pools, UnknownKeysYieldNothing) {
    EXPECT_EQ(pools.Spawn("NoSuchPool", {0, 0}), nullptr);
    EXPECT_EQ(pools.SetPosOnly("NoSuchPool", {0, 0}), nullptr);
}

TEST_F(Pools, APoolHandsOutCopiesInTheOrderTheyBecameAvailable) {
    pools.MakePool("Box", kEffect, 3);
    engine::GameObject* a = pools.Spawn("Box", {0, 0});
    engine::GameObject* b = pools.Spawn("Box", {0, 0});
    engine::GameObject* c = pools.Spawn("Box", {0, 0});
    // With all three out, b goes back before a, so b is handed out first. Reusing the latest
    // return first would give a here.
    pools.Disspawn(*b);
    pools.Disspawn(*a);
    EXPECT_EQ(pools.Spawn("Box", {0, 0}), b);
    EXPECT_EQ(pools.Spawn("Box", {0, 0}), a);
    EXPECT_NE(c, nullptr);
}

// A copy set against a plain list over a long run of adds and removals, with
// strangers passing through (a new object each time, as the grid hands back
// objects no pool made), then a member destroyed behind the set's back.
TEST_F(Pools, ACopySetKeepsEntryOrderAndMembershipOverLongUse) {
    std::vector<engine::GameObject*> copies;
    for (int i = 0; i < 6; ++i) {
        copies.push_back(&runtime.CreateObject("copy" + std::to_string(i)));
    }
    dw::PrefabPool::CopySet set;
    // The list keeps entry order, and the search before each push_back keeps out duplicates.
    // Adding a member again therefore leaves it at its old position, and the set has to do the
    // same.
    std::list<engine::GameObject*> model;
    auto inModel = [&](const engine::GameObject* c) {
        return std::find(model.begin(), model.end(), c) != model.end();
    };
    // The fixed seed gives the same sequence in each run, so a failure at a given step can be
    // repeated.
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        engine::GameObject* c = copies[random() % copies.size()];
        if (random() % 2 == 0) {
            set.Add(*c);
            if (!inModel(c)) {
                model.push_back(c);
            }
        } else {
            // The copy drawn is often not a member; erasing it must then change nothing, as with
            // the list's remove.
            set.Erase(c);
            model.remove(c);
        }
        // The stranger enters and leaves within the step, so the set must match the list again
        // when the checks below run.
        if (step % 10 == 0) {
            engine::GameObject& stranger = runtime.CreateObject("stranger");
            set.Add(stranger);
            ASSERT_TRUE(set.Contains(&stranger));
            set.Erase(&stranger);
            ASSERT_FALSE(set.Contains(&stranger));
        }
        ASSERT_EQ(set.size(), static_cast<int>(model.size())) << "step " << step;
        for (const engine::GameObject* copy : copies) {
            ASSERT_EQ(set.Contains(copy), inModel(copy)) << "step " << step;
        }
        ASSERT_EQ(set.First(), model.empty() ? nullptr : model.front()) << "step " << step;
    }

    // Fills the set up to all six copies, which gives the checks below known counts: 6 with the
    // dead one, 5 without it.
    for (engine::GameObject* c : copies) {
        set.Add(*c);
        if (!inModel(c)) {
            model.push_back(c);
        }
    }
    engine::GameObject* gone = model.front();
    model.pop_front();
    runtime.Destroy(*gone);
    runtime.RunFrames(1);
    // The size has to be read before First(), because it is First() that drops the dead entry it
    // meets at the front.
    EXPECT_EQ(set.size(), 6) << "a dead copy counts until it is reached";
    EXPECT_EQ(set.First(), model.front()) << "the dead copy at the front is dropped";
    EXPECT_EQ(set.size(), 5);
    std::vector<engine::GameObject*> order;
    // First() gives null on an empty set, which ends the loop. Erasing the front each time lists
    // the members in entry order.
    while (engine::GameObject* first = set.First()) {
        order.push_back(first);
        set.Erase(first);
    }
    EXPECT_EQ(order, std::vector<engine::GameObject*>(model.begin(), model.end()));
    EXPECT_TRUE(set.empty());
}

TEST_F(Pools, TheFirstManagerStaysRegistered) {
    ObjectPoolingManager& later =
        runtime.CreateObject("pools2").AddComponent<ObjectPoolingManager>();
    // A later manager does not take over the shared instance, so code that goes through it keeps
    // reaching the first manager's pools.
    EXPECT_EQ(ObjectPoolingManager::instance.Get(), &pools);
    EXPECT_NE(ObjectPoolingManager::instance.Get(), &later);
}

TEST_F(Pools, CopiesArePlacedUnderTheParentWhenGiven) {
    engine::GameObject& parent = runtime.CreateObject("effects");
    pools.MakePool("Heal", kEffect, 2, &parent.transform());
    // The copies hang under the parent as soon as the pool is made, before any of them is spawned.
    EXPECT_EQ(parent.transform().childCount(), 2);
}

}  // namespace
