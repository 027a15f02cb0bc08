/*
 * Drives the 2D physics world through a real Runtime and checks which trigger entries, line cast
 * hits and body movements come out. A test builds objects with Circle and Box, attaches a small
 * listener component that records OnTriggerEnter2D, advances time in 0.02 s ticks, then reads the
 * listener. Overlap changes therefore become visible after a step, while pair removal and line
 * casts are checked without one. Parameterised suites cover shape overlaps, reasons for silence
 * and line casts; the later tests cover falling bodies and how held bodies keep an object's
 * colliders out of the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Component;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Runtime;
using engine::Vec2;
using engine::Vec3;

// Notes the name of every object whose collider entered this object's.
class EnterLog : public Component {
public:
    // Kept in order of arrival with repeats, so comparing the whole vector checks both how often
    // and in what order entries came.
    std::vector<std::string> entries;
    void OnTriggerEnter2D(Collider2D& other) override {
        entries.push_back(other.gameObject().name);
    }
};

// The projectile's rule: only a "Player" entering counts.
class PlayerHits : public Component {
public:
    int hits = 0;
    void OnTriggerEnter2D(Collider2D& other) override {
        if (other.CompareTag("Player")) {
            ++hits;
        }
    }
};

// Counts entries into a tally that outlives the object.
class EnterTally : public Component {
public:
    // The pointer is borrowed, not owned. The count has to live outside the component because one
    // case destroys the object, after which a member could no longer be read.
    explicit EnterTally(int* tally) : tally_(tally) {}
    void OnTriggerEnter2D(Collider2D&) override { ++*tally_; }

private:
    int* tally_;
};

// A pooled bullet: the first thing touched sends it back to the pool.
class PoolOnTouch : public Component {
public:
    // Survives a trip through the pool, since deactivating the object does not destroy its
    // components; a second use appends to the same list.
    std::vector<std::string> touched;
    void OnTriggerEnter2D(Collider2D& other) override {
        touched.push_back(other.gameObject().name);
        // This runs inside the entry callback, so the collider leaves the world while the step may
        // still have pairs of the same bullet to deliver.
        gameObject().SetActive(false);
    }
};

// The radius and trigger flag are set after AddComponent, so the collider briefly holds its
// defaults; no tick may run before the helper returns. The runtime owns the object, and the
// reference is good until the object is destroyed.
GameObject& Circle(Runtime& rt, std::string name, Vec3 at, float radius, bool trigger) {
    GameObject& o = rt.CreateObject(std::move(name));
    o.transform().SetPosition(at);
    auto& c = o.AddComponent<CircleCollider2D>();
    c.radius = radius;
    c.isTrigger = trigger;
    return o;
}

// The size is the full width and height, centred on the position: size 1 at x = 2 covers x from
// 1.5 to 2.5.
GameObject& Box(Runtime& rt, std::string name, Vec3 at, Vec2 size, bool trigger) {
    GameObject& o = rt.CreateObject(std::move(name));
    o.transform().SetPosition(at);
    auto& c = o.AddComponent<BoxCollider2D>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
}

// One physics step (0.02 s of game time).
void Step(Runtime& rt, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        rt.Tick(0.02);
    }
}

TEST(Physics2D, EnterFiresOncePerStartOfOverlapOnBothObjects) {
    Runtime rt({});
    // Ball edge at x = 0.5 and box edge at x = 4.5, so the pair starts well apart.
    GameObject& ball = Circle(rt, "ball", {0, 0}, 0.5f, true);
    GameObject& hero = Box(rt, "hero", {5, 0}, {1, 1}, false);
    auto& ballLog = ball.AddComponent<EnterLog>();
    auto& heroLog = hero.AddComponent<EnterLog>();
    Step(rt, 3);
    EXPECT_TRUE(ballLog.entries.empty());

    // The box's left edge is now at x = 0.1, inside the ball's radius of 0.5. Five steps of
    // unbroken overlap must still give one entry.
    hero.transform().SetPosition({0.6f, 0, 0});
    Step(rt, 5);
    EXPECT_EQ(ballLog.entries, std::vector<std::string>{"hero"});
    EXPECT_EQ(heroLog.entries, std::vector<std::string>{"ball"});

    hero.transform().SetPosition({3, 0, 0});
    // This step lets the world see the pair apart, with the box edge at 2.5. Without it the two
    // moves would look like one continued overlap and no second entry would be due.
    Step(rt);
    hero.transform().SetPosition({0, 0.2f, 0});
    Step(rt, 2);
    EXPECT_EQ(ballLog.entries, (std::vector<std::string>{"hero", "hero"}));
}

TEST(Physics2D, EnterIsRaisedInThePhysicsStepNotBefore) {
    Runtime rt({});
    GameObject& ball = Circle(rt, "ball", {0, 0}, 0.5f, true);
    Circle(rt, "hero", {0, 0}, 0.5f, false);
    auto& log = ball.AddComponent<EnterLog>();
    EXPECT_TRUE(log.entries.empty());
    // Half of the 0.02 s step. Time carries over between ticks, so the next 0.01 completes the
    // step and delivers the entry.
    rt.Tick(0.01);  // no physics step in this frame
    EXPECT_TRUE(log.entries.empty());
    rt.Tick(0.01);
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST(Physics2D, DisabledComponentsStillHearTheEntry) {
    Runtime rt({});
    GameObject& ball = Circle(rt, "ball", {0, 0}, 0.5f, true);
    Circle(rt, "hero", {0, 0}, 0.5f, false);
    auto& log = ball.AddComponent<EnterLog>();
    // This switches off the listener, not the collider. Entries depend on the collider being in
    // the world, so a disabled listener is still called.
    log.SetEnabled(false);
    Step(rt);
    EXPECT_EQ(log.entries.size(), 1u);
}

struct OverlapCase {
    const char* name;
    bool aIsBox;
    Vec2 aSize;  // box size, or x = radius
    bool bIsBox;
    Vec2 bSize;
    Vec3 bAt;
    float bDegrees;
    bool overlaps;
};

class Physics2DOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(Physics2DOverlap, EntryFollowsTheShapes) {
    const OverlapCase& k = GetParam();
    Runtime rt({});
    // Only a is a trigger, which is enough for the pair to raise an entry. For circles the y of
    // the size is ignored.
    GameObject& a =
        k.aIsBox ? Box(rt, "a", {0, 0}, k.aSize, true) : Circle(rt, "a", {0, 0}, k.aSize.x, true);
    GameObject& b =
        k.bIsBox ? Box(rt, "b", k.bAt, k.bSize, false) : Circle(rt, "b", k.bAt, k.bSize.x, false);
    b.transform().SetLocalEulerAngles({0, 0, k.bDegrees});
    auto& log = a.AddComponent<EnterLog>();
    Step(rt);
    EXPECT_EQ(log.entries.size(), k.overlaps ? 1u : 0u);
    // Asks the shapes directly as well, so the step's result and Overlaps cannot drift apart.
    EXPECT_EQ(a.GetComponent<Collider2D>()->Overlaps(*b.GetComponent<Collider2D>()), k.overlaps);
}

// The corner case has its nearest box corner at (0.4, 0.4), 0.566 from the centre and beyond the
// radius 0.5, although the bounding boxes overlap. The side case has its nearest point at (0.4,
// 0), which is within reach. Boxes sharing just an edge count as apart. For the turned box, 1.15 -
// 0.707 = 0.443 lies inside the first box's half width of 0.5, while 1.25 - 0.707 = 0.543 does
// not.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Physics2DOverlap,
    testing::Values(
        OverlapCase{"CirclesApart", false, {0.5f, 0}, false, {0.5f, 0}, {1.01f, 0}, 0, false},
        OverlapCase{"CirclesOverlap", false, {0.5f, 0}, false, {0.5f, 0}, {0.99f, 0}, 0, true},
        OverlapCase{"CircleNearBoxCorner", false, {0.5f, 0}, true, {1, 1}, {0.9f, 0.9f}, 0, false},
        OverlapCase{"CircleIntoBoxSide", false, {0.5f, 0}, true, {1, 1}, {0.9f, 0.2f}, 0, true},
        OverlapCase{"CircleInsideBox", false, {0.1f, 0}, true, {4, 4}, {0.5f, 0.5f}, 0, true},
        OverlapCase{"BoxesTouchingAtAnEdge", true, {1, 1}, true, {1, 1}, {1, 0}, 0, false},
        OverlapCase{"BoxesOverlap", true, {1, 1}, true, {1, 1}, {0.9f, 0.9f}, 0, true},
        // Turned 45 degrees, the second box's corner reaches 0.707 towards the first.
        OverlapCase{"TurnedBoxCornerReaches", true, {1, 1}, true, {1, 1}, {1.15f, 0}, 45, true},
        OverlapCase{"TurnedBoxCornerShort", true, {1, 1}, true, {1, 1}, {1.25f, 0}, 45, false}),
    [](const testing::TestParamInfo<OverlapCase>& caseInfo) {
        // GoogleTest makes this part of the test's name, so case names must be unique and hold no
        // spaces or punctuation.
        return std::string(caseInfo.param.name);
    });

TEST(Physics2D, TwoSolidCollidersRaiseNothing) {
    Runtime rt({});
    GameObject& a = Circle(rt, "a", {0, 0}, 0.5f, false);
    Circle(rt, "b", {0, 0}, 0.5f, false);
    auto& log = a.AddComponent<EnterLog>();
    // The circles coincide completely, so the missing trigger flag is the reason for the silence,
    // not distance.
    Step(rt, 2);
    EXPECT_TRUE(log.entries.empty());
}

TEST(Physics2D, TwoTriggersMeetOnce) {
    Runtime rt({});
    GameObject& a = Circle(rt, "a", {0, 0}, 0.5f, true);
    GameObject& b = Circle(rt, "b", {0, 0}, 0.5f, true);
    auto& aLog = a.AddComponent<EnterLog>();
    auto& bLog = b.AddComponent<EnterLog>();
    Step(rt, 2);
    EXPECT_EQ(aLog.entries, std::vector<std::string>{"b"});
    EXPECT_EQ(bLog.entries, std::vector<std::string>{"a"});
}

// A collider that leaves the world takes exactly its own pairs with it, also
// when its partners touch others, and one leaving later still takes its own.
TEST(Physics2D, LeavingTheWorldDropsOnlyThatCollidersPairs) {
    Runtime rt({});
    GameObject& middle = Circle(rt, "middle", {0, 0}, 0.5f, true);
    // Left and right each sit 0.8 from the middle, less than the two radii together (1.0), but 1.6
    // from one another.
    GameObject& left = Circle(rt, "left", {-0.8f, 0}, 0.5f, false);
    GameObject& right = Circle(rt, "right", {0.8f, 0}, 0.5f, true);
    Circle(rt, "far", {10, 0}, 0.5f, true);
    Step(rt);
    Physics2D& world = Physics2D::Of(rt);
    // middle-left, middle-right; left and right are too far apart.
    EXPECT_EQ(world.trackedPairCount(), 2u);

    // No step follows before the count is read: a leaving collider has to drop its pairs at once,
    // not at the next step.
    left.SetActive(false);
    EXPECT_EQ(world.trackedPairCount(), 1u);
    // Disabling just the collider must have the same effect as deactivating its whole object.
    right.GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(world.trackedPairCount(), 0u);

    left.SetActive(true);
    // Unlike removal, a new pair is found by a step. The right circle is still disabled, so one
    // pair comes back, not two.
    Step(rt);
    EXPECT_EQ(world.trackedPairCount(), 1u);
    middle.SetActive(false);
    EXPECT_EQ(world.trackedPairCount(), 0u);
}

TEST(Physics2D, CollidersOfOneObjectIgnoreEachOther) {
    Runtime rt({});
    GameObject& a = Circle(rt, "a", {0, 0}, 0.5f, true);
    // The circle is a trigger, so the rule about two solid colliders cannot explain the silence;
    // sharing an object does.
    a.AddComponent<BoxCollider2D>();
    auto& log = a.AddComponent<EnterLog>();
    Step(rt);
    EXPECT_TRUE(log.entries.empty());
}

TEST(Physics2D, TagTestCountsOnlyThePlayer) {
    Runtime rt({});
    GameObject& meteor = Circle(rt, "meteor", {0, 0}, 1, true);
    auto& hits = meteor.AddComponent<PlayerHits>();
    // Both boxes overlap the meteor, so two entries are delivered and the tag decides which one is
    // counted.
    GameObject& hero = Box(rt, "hero", {0.5f, 0}, {1, 1}, false);
    hero.tag = "Player";
    GameObject& mob = Box(rt, "mob", {-0.5f, 0}, {1, 1}, false);
    mob.tag = "Monster";
    Step(rt, 3);
    EXPECT_EQ(hits.hits, 1);
}

TEST(Physics2D, EnablingATriggerOverAnOverlapCountsAsAnEntry) {
    Runtime rt({});
    GameObject& ball = Circle(rt, "ball", {0, 0}, 0.5f, true);
    auto& hits = ball.AddComponent<PlayerHits>();
    auto* trigger = ball.GetComponent<CircleCollider2D>();
    trigger->SetEnabled(false);
    GameObject& hero = Box(rt, "hero", {0, 0}, {1, 1}, false);
    hero.tag = "Player";
    Step(rt, 3);
    EXPECT_EQ(hits.hits, 0);

    // The hit window: on for 0.1 s, then off; each opening over the hero
    // counts once.
    for (int window = 1; window <= 2; ++window) {
        // With the first opening hits becomes 1 and stays there for five steps; the second opening
        // must bring it to 2. Disabling has to forget the old pair, or the second window would
        // count nothing.
        trigger->SetEnabled(true);
        Step(rt, 5);
        EXPECT_EQ(hits.hits, window);
        trigger->SetEnabled(false);
        Step(rt);
    }
}

TEST(Physics2D, ActivatingAnObjectOverAnOverlapCountsAsAnEntry) {
    Runtime rt({});
    GameObject& ball = Circle(rt, "ball", {0, 0}, 0.5f, true);
    auto& log = ball.AddComponent<EnterLog>();
    GameObject& hero = Circle(rt, "hero", {0, 0}, 0.5f, false);
    Step(rt);
    // Fixes the baseline at one entry, so the second one at the end can only come from the
    // reactivation.
    ASSERT_EQ(log.entries.size(), 1u);
    hero.SetActive(false);
    Step(rt);
    hero.SetActive(true);
    Step(rt);
    EXPECT_EQ(log.entries.size(), 2u);
}

// The order matters: SilenceName uses the numeric value as an index into its list of names.
enum class Silence {
    TriggerDisabled,
    TriggerObjectInactive,
    OtherDisabled,
    OtherObjectInactive,
    OtherParentInactive,
    OtherBodyNotSimulated,
    TriggerDestroyed,
};

class Physics2DSilence : public testing::TestWithParam<Silence> {};

TEST_P(Physics2DSilence, RaisesNothing) {
    Runtime rt({});
    int entries = 0;
    // Ball and hero coincide and both add to the same tally, so without the change below the
    // result would be 2. A wrong entry on either side shows up.
    GameObject& ball = Circle(rt, "ball", {0, 0}, 0.5f, true);
    ball.AddComponent<EnterTally>(&entries);
    GameObject& parent = rt.CreateObject("parent");
    GameObject& hero = Circle(rt, "hero", {0, 0}, 0.5f, false);
    hero.transform().SetParent(&parent.transform());
    hero.AddComponent<EnterTally>(&entries);
    // The change is made before the first step, so the pair has never been reported when the steps
    // begin.
    switch (GetParam()) {
        case Silence::TriggerDisabled:
            ball.GetComponent<Collider2D>()->SetEnabled(false);
            break;
        case Silence::TriggerObjectInactive:
            ball.SetActive(false);
            break;
        case Silence::OtherDisabled:
            hero.GetComponent<Collider2D>()->SetEnabled(false);
            break;
        case Silence::OtherObjectInactive:
            hero.SetActive(false);
            break;
        case Silence::OtherParentInactive:
            // The hero's own active flag is left alone; the silence has to come from the state of
            // its parent.
            parent.SetActive(false);
            break;
        case Silence::OtherBodyNotSimulated:
            // The body is added after the collider, so holding it must also affect colliders that
            // are already there.
            hero.AddComponent<Rigidbody2D>().SetSimulated(false);
            break;
        case Silence::TriggerDestroyed:
            // The ball reference must not be used from here on.
            rt.Destroy(ball);
            break;
    }
    Step(rt, 3);
    EXPECT_EQ(entries, 0);
}

std::string SilenceName(const testing::TestParamInfo<Silence>& caseInfo) {
    // Listed in the order of Silence. A new enumerator needs its name at the same position, or the
    // index below picks the wrong one or runs past the end.
    constexpr const char* kNames[] = {
        "TriggerDisabled",     "TriggerObjectInactive", "OtherDisabled",   "OtherObjectInactive",
        "OtherParentInactive", "OtherBodyNotSimulated", "TriggerDestroyed"};
    return kNames[static_cast<int>(caseInfo.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, Physics2DSilence,
                         testing::Values(Silence::TriggerDisabled, Silence::TriggerObjectInactive,
                                         Silence::OtherDisabled, Silence::OtherObjectInactive,
                                         Silence::OtherParentInactive,
                                         Silence::OtherBodyNotSimulated, Silence::TriggerDestroyed),
                         SilenceName);

TEST(Physics2D, APooledBulletHitsOnlyTheFirstColliderItTouches) {
    Runtime rt({});
    // Both targets are 0.3 from the bullet, well within the combined radius of 0.7, so both pairs
    // start in the same step. The expected result has the earlier created object served first.
    GameObject& first = Circle(rt, "first", {0.3f, 0}, 0.5f, false);
    GameObject& second = Circle(rt, "second", {-0.3f, 0}, 0.5f, false);
    auto& secondLog = second.AddComponent<EnterLog>();
    GameObject& bullet = Circle(rt, "bullet", {0, 0}, 0.2f, true);
    auto& pool = bullet.AddComponent<PoolOnTouch>();
    Step(rt, 2);
    EXPECT_EQ(pool.touched, std::vector<std::string>{"first"});
    EXPECT_TRUE(secondLog.entries.empty()) << "the bullet left the world before that pair";
    (void)first;

    bullet.SetActive(true);  // taken from the pool again, still over both
    Step(rt);
    EXPECT_EQ(pool.touched, (std::vector<std::string>{"first", "first"}));
}

TEST(Physics2D, ATriggerMovedBetweenStepsIsTestedWhereItNowIs) {
    Runtime rt({});
    GameObject& ball = Circle(rt, "ball", {-10, 0}, 0.5f, true);
    auto& log = ball.AddComponent<EnterLog>();
    Box(rt, "wall", {0, 0}, {1, 1}, false);
    // Lets the world take in the ball at x = -10 first, so the next step would miss the wall if it
    // went by that old position.
    Step(rt);
    ball.transform().SetPosition({0.2f, 0, 0});
    Step(rt);
    EXPECT_EQ(log.entries.size(), 1u);
}

// --- line casts

struct CastCase {
    const char* name;
    // The names are combined into one mask; colliders on other layers must not stop the line.
    std::vector<const char*> layers;
    Vec2 from, to;
    const char* hit;  // nullptr: nothing
    // Read only when a hit is expected. The lines are horizontal, so x alone fixes the point and
    // the distance.
    float hitX;
};

class Physics2DLinecast : public testing::TestWithParam<CastCase> {};

// A wall (box, layer Map, x 1.5 to 2.5) and a monster behind it (circle,
// layer Monster, x 3.5 to 4.5), on the line y = 0.
TEST_P(Physics2DLinecast, FirstHitOnTheMaskedLayers) {
    const CastCase& k = GetParam();
    Runtime rt({});
    rt.SetLayerNames({"Default", "Map", "Monster", "Player"});
    GameObject& wall = Box(rt, "wall", {2, 0}, {1, 1}, false);
    wall.SetLayerByName("Map");
    GameObject& mob = Circle(rt, "mob", {4, 0}, 0.5f, false);
    mob.SetLayerByName("Monster");
    // Stands where several of the lines start. Its layer is missing from their masks, and that
    // alone keeps it from being the first hit.
    GameObject& hero = Circle(rt, "hero", {0, 0}, 0.5f, false);
    hero.SetLayerByName("Player");

    std::uint32_t mask = 0;
    for (const char* layer : k.layers) {
        mask |= LayerMask::GetMask({layer});
    }
    // No step has run, so a cast has to see colliders as soon as they are created.
    const auto hit = Physics2D::Linecast(k.from, k.to, mask);
    if (!k.hit) {
        EXPECT_FALSE(hit);
        return;
    }
    // Stops the test on a miss, since the next line goes through the collider pointer.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, k.hit);
    EXPECT_NEAR(hit.point.x, k.hitX, 1e-4);
    EXPECT_NEAR(hit.distance, std::abs(k.hitX - k.from.x), 1e-4);
}

// LineEndsShort stops 0.1 before the wall's face at 1.5. FromTheOtherSide meets the monster at
// 4.5, a distance of 1.5 from x = 6. StartingInside begins within the hero's radius, so the point
// is the start itself and the distance is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Physics2DLinecast,
    testing::Values(
        CastCase{"WallInFront", {"Map", "Monster"}, {0, 0}, {6, 0}, "wall", 1.5f},
        CastCase{"MonsterOnlyMaskSeesThroughTheWall", {"Monster"}, {0, 0}, {6, 0}, "mob", 3.5f},
        CastCase{"FromTheOtherSide", {"Map", "Monster"}, {6, 0}, {0, 0}, "mob", 4.5f},
        CastCase{"LineEndsShort", {"Map", "Monster"}, {0, 0}, {1.4f, 0}, nullptr, 0},
        CastCase{"NoMaskedLayerOnTheLine", {"Default"}, {0, 0}, {6, 0}, nullptr, 0},
        CastCase{"StartingInsideHitsAtTheStart", {"Player"}, {0.1f, 0}, {6, 0}, "hero", 0.1f},
        CastCase{"PassingBeside", {"Map", "Monster"}, {0, 2}, {6, 2}, nullptr, 0}),
    [](const testing::TestParamInfo<CastCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(Physics2D, LinecastSkipsCollidersOutOfTheWorld) {
    Runtime rt({});
    GameObject& near = Box(rt, "near", {1, 0}, {0.5f, 0.5f}, false);
    Box(rt, "far", {3, 0}, {0.5f, 0.5f}, false);
    near.GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {5, 0}).collider->gameObject().name, "far");
    // Enabled again so that the second cast depends on the inactive object alone.
    near.GetComponent<Collider2D>()->SetEnabled(true);
    near.SetActive(false);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {5, 0}).collider->gameObject().name, "far");
}

TEST(Physics2D, LinecastSeesTriggersUnlessToldNotTo) {
    Runtime rt({});
    Circle(rt, "zone", {1, 0}, 0.25f, true);
    Circle(rt, "rock", {3, 0}, 0.25f, false);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {5, 0}).collider->gameObject().name, "zone");
    // A setting of this runtime's world. With it off the cast passes through the zone and reaches
    // the rock behind it.
    Physics2D::Of(rt).queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {5, 0}).collider->gameObject().name, "rock");
}

TEST(Physics2D, UnknownLayerNameIsLoggedAndLeftOutOfTheMask) {
    Runtime rt({});
    rt.SetLayerNames({"Default", "Map"});
    // Must exist before GetMask runs, or the message would be missed. Map has index 1 in the names
    // above, so the known name alone makes up the expected mask.
    engine::LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Map", "Mapp"}), LayerMask::Of(1));
    EXPECT_TRUE(log.Contains("Mapp"));
}

// --- bodies

TEST(Physics2D, ASimulatedBodyFallsWithGravityAndTurns) {
    Runtime rt({});
    GameObject& part = rt.CreateObject("part");
    part.transform().SetPosition({2, 10, 0});
    auto& body = part.AddComponent<Rigidbody2D>();
    body.SetSimulated(false);
    auto& circle = part.AddComponent<CircleCollider2D>();
    circle.SetEnabled(false);
    rt.RunSeconds(0.5);
    EXPECT_EQ(part.transform().position(), (Vec3{2, 10, 0})) << "not simulated: stays put";

    body.SetSimulated(true);
    body.angularVelocity = 90;
    circle.SetEnabled(true);
    rt.RunSeconds(1.0);
    const Vec3 p = part.transform().position();
    // About g t^2 / 2 = 4.9 over one second of steps.
    EXPECT_NEAR(p.y, 10 - 4.9f, 0.2f);
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_NEAR(body.velocity.y, -9.81f, 0.05f);
    // Angular velocity is in degrees per second, so 90 for one second gives a quarter turn.
    EXPECT_NEAR(part.transform().eulerAngles().z, 90, 0.5f);
    EXPECT_EQ(Physics2D::Of(rt).Colliders().size(), 1u);
}

// An object's colliders take part only while none of its bodies in the
// world is held (not simulated), whatever order the bodies join, leave and
// switch in; and only simulated bodies move.
TEST(Physics2D, AnObjectsCollidersWaitWhileAnyOfItsBodiesIsHeld) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(Rigidbody2D& first, Rigidbody2D& second);
        bool takesPart;
    };
    const Case cases[] = {
        {"both simulated", [](Rigidbody2D&, Rigidbody2D&) {}, true},
        {"one held", [](Rigidbody2D&, Rigidbody2D& b) { b.SetSimulated(false); }, false},
        {"both held",
         [](Rigidbody2D& a, Rigidbody2D& b) {
             a.SetSimulated(false);
             b.SetSimulated(false);
         },
         false},
        {"both held, one let go",
         [](Rigidbody2D& a, Rigidbody2D& b) {
             a.SetSimulated(false);
             b.SetSimulated(false);
             // One body let go is not enough: the second still holds the object's colliders back.
             a.SetSimulated(true);
         },
         false},
        {"held and let go",
         [](Rigidbody2D& a, Rigidbody2D&) {
             a.SetSimulated(false);
             a.SetSimulated(true);
         },
         true},
        {"the held one leaves the world",
         [](Rigidbody2D& a, Rigidbody2D&) {
             a.SetSimulated(false);
             // A held body that has left the world no longer counts, so the other body's state
             // decides.
             a.SetEnabled(false);
         },
         true},
        {"held while out of the world, then back",
         [](Rigidbody2D& a, Rigidbody2D&) {
             a.SetEnabled(false);
             // Set while the body is out of the world, so the hold must be picked up when it
             // rejoins.
             a.SetSimulated(false);
             a.SetEnabled(true);
         },
         false},
        {"let go while out of the world, then back",
         [](Rigidbody2D& a, Rigidbody2D&) {
             a.SetSimulated(false);
             a.SetEnabled(false);
             // The hold ended while the body was away; rejoining must not bring the old hold back.
             a.SetSimulated(true);
             a.SetEnabled(true);
         },
         true},
    };
    for (const Case& c : cases) {
        Runtime rt({});
        Physics2D::Of(rt).gravity = {0, 0};
        GameObject& ball = Circle(rt, "ball", {0, 0}, 0.5f, true);
        auto& log = ball.AddComponent<EnterLog>();
        // The part moves from 0.2 to 0.3 at most, always within the 1.0 needed for overlap, so
        // movement cannot affect the entry count.
        GameObject& part = Circle(rt, "part", {0.2f, 0, 0}, 0.5f, false);
        auto& first = part.AddComponent<Rigidbody2D>();
        auto& second = part.AddComponent<Rigidbody2D>();
        // Kinematic bodies move by their own velocity. Only the first has one, so the part's
        // position shows whether that body was at work.
        first.bodyType = second.bodyType = engine::RigidbodyType2D::Kinematic;
        first.velocity = {1, 0};
        c.change(first, second);
        Step(rt, 5);
        EXPECT_EQ(log.entries.size(), c.takesPart ? 1u : 0u) << c.what;
        // The first body moves the part only while it is simulated and in
        // the world: 5 steps of 0.02 s at 1 unit a second.
        const bool firstMoves = first.simulated() && first.enabled();
        EXPECT_NEAR(part.transform().position().x, firstMoves ? 0.3f : 0.2f, 1e-4f) << c.what;
    }
}

// A held part's colliders come back when its object is destroyed and a new
// one takes its place: the count belongs to the object, not the world.
TEST(Physics2D, ADestroyedHeldObjectLeavesNothingHeld) {
    Runtime rt({});
    GameObject& ball = Circle(rt, "ball", {0, 0}, 0.5f, true);
    auto& log = ball.AddComponent<EnterLog>();
    GameObject& held = Circle(rt, "held", {0, 0}, 0.5f, false);
    held.AddComponent<Rigidbody2D>().SetSimulated(false);
    Step(rt);
    // Destroyed while still held, without being let go first.
    rt.Destroy(held);
    Step(rt);
    // Zero gravity scale keeps the new part over the ball. The log must name it alone, which also
    // shows the held one never entered.
    Circle(rt, "free", {0, 0}, 0.5f, false).AddComponent<Rigidbody2D>().gravityScale = 0;
    Step(rt);
    EXPECT_EQ(log.entries, std::vector<std::string>{"free"});
}

TEST(Physics2D, GravityScaleAndBodyTypeShapeTheFall) {
    Runtime rt({});
    Physics2D::Of(rt).gravity = {0, -10};
    // The objects get no colliders, so all four can start at the origin without affecting one
    // another.
    auto drop = [&](engine::RigidbodyType2D type, float scale) -> Rigidbody2D& {
        GameObject& o = rt.CreateObject("o");
        auto& b = o.AddComponent<Rigidbody2D>();
        b.bodyType = type;
        b.gravityScale = scale;
        b.velocity = {1, 0};
        return b;
    };
    auto& dynamic = drop(engine::RigidbodyType2D::Dynamic, 1);
    auto& floaty = drop(engine::RigidbodyType2D::Dynamic, 0);
    auto& kinematic = drop(engine::RigidbodyType2D::Kinematic, 1);
    auto& fixed = drop(engine::RigidbodyType2D::Static, 1);
    // One second in all. The dynamic body falls about 10 / 2 = 5, so -4 leaves room for stepping
    // error. Without gravity the sideways speed of 1 still carries the floaty one to x = 1, while
    // the static one ignores both.
    Step(rt, 50);
    EXPECT_LT(dynamic.transform().position().y, -4);
    EXPECT_NEAR(floaty.transform().position().y, 0, 1e-5);
    EXPECT_NEAR(floaty.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(kinematic.transform().position().y, 0, 1e-5);
    EXPECT_EQ(fixed.transform().position(), Vec3::zero());
}

}  // namespace
