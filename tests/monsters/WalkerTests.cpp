// The four walking monsters on a staged map built by the game's own
// builders: their set-up, growth by stage and band, the health bar, hit
// marks, deaths and sounds, and their authored animation states.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/WalkerClips.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/monsters/MummyObject.h"
#include "game/monsters/SkeletonObject.h"
#include "game/world/BalanceManager.h"
#include "game/world/MatrixSpawner.h"
#include "game/world/MobileObject.h"
#include "tests/world/WalkerArena.h"

namespace {

using dw::GameTag;
using dw::Matrix;
using dw::MobileObject;
using dw::Position;
using dw::testing::WalkerArena;
using Kind = GameTag::UnitType;

constexpr std::array<Kind, 4> kWalkers = {Kind::Mummy, Kind::Skeleton, Kind::Skull, Kind::Zombie};
// The code a cell holds once it has been dug out. A dead walker's cell must read this both on the
// map and in the save.
constexpr int kSoilEmpty = static_cast<int>(Kind::SoilEmpty);

// In band 1 (rows 0 to 3) and in band 3 (rows 7 on), inside the start
// window.
const Position kBand1{9, 2};
const Position kBand3{9, 8};

std::string KindName(Kind kind) {
    return std::string(GameTag::Name(kind));
}

// The bar is hidden by switching off the parent of hpTr, because hpTr itself is only scaled to the
// health left. activeSelf reads that one switch, so the answer doesn't depend on whether the
// walker is active. A walker with no bar counts as not showing one.
bool BarShown(const MobileObject& walker) {
    return walker.hpTr != nullptr && walker.hpTr->parent()->gameObject().activeSelf();
}

// Counts objects by exact name. activeInHierarchy also leaves out an object whose own switch is on
// but whose parent is off, so the result is what a player could see.
int Showing(engine::Runtime& rt, const std::string& name) {
    int n = 0;
    for (engine::GameObject* o : rt.AllObjects()) {
        n += o->name == name && o->activeInHierarchy() ? 1 : 0;
    }
    return n;
}

// --- Set-up ----------------------------------------------------------------

struct Kit {
    Kind kind;
    // Odd in all four cases. Half of it is an integer division, so 13 gives 6 and 7 gives 3 cells
    // to either side of the middle one.
    int searchLength;
    float stepSeconds;
    // Added to the height of the cell's row. World y grows upward, so a negative value sets the
    // walker lower than the cell's own point.
    float offsetY;
    // How many sprite renderers the builder puts in spList: six for the mummy and the skeleton,
    // two for the skull and five for the zombie.
    std::size_t parts;
};

// GoogleTest finds this by argument lookup and prints the kind's name for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const Kit& c, std::ostream* os) {
    *os << KindName(c.kind);
}

class WalkerSetUp : public testing::TestWithParam<Kit> {};

TEST_P(WalkerSetUp, TakesItsKindsWindowStepOffsetAndParts) {
    const Kit& c = GetParam();
    // The arena takes a list of column, row and cell code, and builds the walker itself, so the
    // test sees what the game's builder makes and not a hand-made object.
    WalkerArena arena({{kBand1.xIdx, kBand1.yIdx, WalkerArena::Code(c.kind)}});
    MobileObject* walker = WalkerArena::WalkerAt(kBand1);
    // An ASSERT leaves the test at once, which keeps a missing walker from being dereferenced
    // below.
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->type, c.kind);
    EXPECT_EQ(walker->searchLength, c.searchLength);
    EXPECT_EQ(walker->halfSearchLength, c.searchLength / 2);
    EXPECT_FLOAT_EQ(walker->moveSpeed, c.stepSeconds);
    EXPECT_EQ(walker->spList.size(), c.parts);
    const engine::Vec3 p = walker->transform().position();
    // World x is counted from the entry column and world y falls as the row grows. The zombie in
    // row 2 therefore stands at minus two units, less another 0.26.
    EXPECT_NEAR(p.x, Matrix::oneUnitSize * (kBand1.xIdx - WalkerArena::kEntryColumn), 1e-4f);
    EXPECT_NEAR(p.y, -Matrix::oneUnitSize * kBand1.yIdx + c.offsetY, 1e-4f);
    EXPECT_FALSE(BarShown(*walker));

    // What the attack pet's sight and bullets look for.
    const engine::GameObject& object = walker->gameObject();
    EXPECT_EQ(object.tag, "Monster");
    EXPECT_EQ(object.layer, arena.rt().NameToLayer("Monster"));
    const auto* box = object.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WalkerSetUp,
                         testing::Values(Kit{Kind::Mummy, 13, 1.0f, -0.22f, 6},
                                         Kit{Kind::Skeleton, 7, 0.8f, -0.21f, 6},
                                         Kit{Kind::Skull, 13, 0.5f, -0.41f, 2},
                                         Kit{Kind::Zombie, 13, 1.0f, -0.26f, 5}),
                         [](const auto& caseInfo) { return KindName(caseInfo.param.kind); });

// Shares only its name with the fixture above: it takes no parameter and runs once. It builds a
// mummy by hand so that it can fill the image arrays with names it knows.
TEST(WalkerSetUp, EachPartShowsItsArraysEntryForTheStage) {
    WalkerArena arena({}, 3);
    engine::Runtime& rt = arena.rt();
    engine::GameObject& object = rt.CreateObject("Mummy");
    // Kept inactive until the images, the parts and the position are in place. Activation is what
    // picks the sprites, so it has to come last.
    object.SetActive(false);
    auto& mummy = object.AddComponent<dw::MummyObject>();
    std::array<std::array<std::string, MobileObject::kStageCount>*, 6> arrays = {
        &mummy.bodyImages,      &mummy.headImages,    &mummy.leftHandImages,
        &mummy.rightHandImages, &mummy.leftLegImages, &mummy.rightLegImages};
    // Gives each pair of part and stage its own name, such as Part2Stage3 for the left hand at
    // stage 3. Swapped arrays and a wrong stage both show up as a different string.
    for (std::size_t part = 0; part < arrays.size(); ++part) {
        for (int stage = 0; stage < MobileObject::kStageCount; ++stage) {
            (*arrays[part])[static_cast<std::size_t>(stage)] =
                "Part" + std::to_string(part) + "Stage" + std::to_string(stage);
        }
        auto& sr =
            rt.CreateObject("Part", &object.transform()).AddComponent<engine::SpriteRenderer>();
        // spList must be filled in the same order as the arrays above, since parts and images are
        // matched by index: body, head, left hand, right hand, left leg, right leg.
        mummy.spList.push_back(sr.RefTo(&sr));
    }
    mummy.SetPosList({Position{kBand1.xIdx, kBand1.yIdx}});
    object.SetActive(true);
    for (std::size_t part = 0; part < arrays.size(); ++part) {
        // The arena was staged at stage 3 and the arrays are indexed from zero, so the fourth
        // entry is expected.
        EXPECT_EQ(mummy.spList[part]->sprite(), "Part" + std::to_string(part) + "Stage3");
    }
}

// --- Growth by stage and band ------------------------------------------------

// A different number for every table and stage, so a wrong read shows.
void UseTestTables(dw::BalanceManager& b) {
    // The tables are indexed by stage from zero. Stage 1 therefore reads power 2, health 20 and
    // weights 2 and 1.5, while stage 3 reads 4, 40, 1.5 and 2.
    b.normalUnitDefaultPowers = {1, 2, 3, 4};
    b.normalUnitDefaultHps = {10, 20, 30, 40};
    b.unitPowerWeights = {1, 2, 3, 1.5f};
    b.unitHpWeights = {1, 1.5f, 0.5f, 2};
}

struct Growth {
    int stage;
    Position at;
    // The stage's base times its weight once for each band past the first. At stage 1 in band 3
    // the power is 2 * 2 * 2 = 8 and the health 20 * 1.5 * 1.5 = 45.
    float damage;
    float hp;
};

// Combines the four kinds with the four growth cases. The expected numbers don't name a kind, so
// all walkers must grow alike.
class WalkerGrowth : public testing::TestWithParam<std::tuple<Kind, Growth>> {};

TEST_P(WalkerGrowth, TheStagesBaseGrowsByTheWeightOncePerBandAfterTheFirst) {
    const auto& [kind, c] = GetParam();
    // The tables are swapped through the arena's constructor, because the walker takes its numbers
    // while the map is being built.
    WalkerArena arena({{c.at.xIdx, c.at.yIdx, WalkerArena::Code(kind)}}, c.stage, UseTestTables);
    MobileObject* walker = WalkerArena::WalkerAt(c.at);
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(walker->damage, c.damage);
    EXPECT_FLOAT_EQ(walker->hp, c.hp);
    // A fresh walker starts with full health. The bar's scale is later measured against fullHp, so
    // that has to grow with the band as well.
    EXPECT_FLOAT_EQ(walker->fullHp, c.hp);
    // Holds for the two rows used here, 2 and 8. A case in rows 4 to 6 would need another expected
    // value.
    EXPECT_EQ(walker->difficulty, c.at.yIdx < 4 ? 1 : 3);
}

INSTANTIATE_TEST_SUITE_P(StagesAndBands, WalkerGrowth,
                         testing::Combine(testing::ValuesIn(kWalkers),
                                          testing::Values(Growth{1, kBand1, 2, 20},
                                                          Growth{1, kBand3, 2 * 4, 20 * 2.25f},
                                                          Growth{3, kBand1, 4, 40},
                                                          Growth{3, kBand3, 4 * 2.25f, 40 * 4})),
                         [](const auto& caseInfo) {
                             // Builds names such as MummyStage1Row2. GoogleTest accepts only
                             // letters, digits and underscores in a case name, and the names must
                             // differ within the suite.
                             const Growth& g = std::get<1>(caseInfo.param);
                             return KindName(std::get<0>(caseInfo.param)) + "Stage" +
                                    std::to_string(g.stage) + "Row" + std::to_string(g.at.yIdx);
                         });

// Starts a skull in row 3, the last row of band 1, and draws it down into band 3. A walker that
// read its band again there would have damage 8 instead of 2.
TEST(WalkerGrowth, WalkingIntoAnotherBandKeepsTheFirstOne) {
    const Position at{9, 3};
    WalkerArena arena({{at.xIdx, at.yIdx, WalkerArena::Code(Kind::Skull)}}, 1, UseTestTables);
    MobileObject* walker = WalkerArena::WalkerAt(at);
    ASSERT_NE(walker, nullptr);
    // Puts the hero in row 8, straight below, so the walker follows him down the column.
    WalkerArena::PutHero({at.xIdx, at.yIdx + 5});
    // A skull takes 0.5 seconds a step, so 2.2 seconds leave room for the four steps from row 3 to
    // row 7.
    arena.Run(2.2);
    // Without this check the test would pass for a walker that never left its band.
    ASSERT_GE(walker->posList().front().yIdx, 7);
    // Runs the activation again in the new band, which is where the numbers could be worked out
    // afresh.
    walker->gameObject().SetActive(false);
    walker->gameObject().SetActive(true);
    EXPECT_EQ(walker->difficulty, 1);
    EXPECT_FLOAT_EQ(walker->damage, 2);
}

// --- The health bar and the hit marks ----------------------------------------

TEST(WalkerHits, TheBarShowsAtTheFirstHitAndHidesAgainAtTheNextActivation) {
    WalkerArena arena({{kBand1.xIdx, kBand1.yIdx, WalkerArena::Code(Kind::Zombie)}}, 1,
                      UseTestTables);
    MobileObject* walker = WalkerArena::WalkerAt(kBand1);
    ASSERT_NE(walker, nullptr);
    // Hit returns whether the blow killed. The zombie has 20 health at stage 1 in band 1, so 5
    // leaves it alive with 15.
    EXPECT_FALSE(walker->Hit(5, false, false, false));
    EXPECT_TRUE(BarShown(*walker));
    EXPECT_FLOAT_EQ(walker->hpTr->localScale().x, 15.0f / 20);

    // Out of the window and back: the health stays, the bar waits for a hit.
    dw::MatrixSpawner& spawner = arena.world->spawner();
    // Despawning and spawning the cell brings back the same object. The walker pointer stays in
    // use afterwards, and the health checked below is the one it left with.
    spawner.DisspawnUnit(kBand1.xIdx, kBand1.yIdx);
    spawner.SpawnUnit(kBand1.xIdx, kBand1.yIdx);
    EXPECT_FALSE(BarShown(*walker));
    EXPECT_FLOAT_EQ(walker->hp, 15);
    EXPECT_FALSE(walker->Hit(5, false, false, false));
    EXPECT_TRUE(BarShown(*walker));
    // The second hit counts from the kept health: 15 less 5 is 10, half of the full 20. A walker
    // healed on its return would show 0.75 again.
    EXPECT_FLOAT_EQ(walker->hpTr->localScale().x, 10.0f / 20);
}

// One set of flags for Hit and the marks it should leave. The two effects are checked apart, so a
// case also fails when the wrong mark appears beside the right one.
struct Marks {
    const char* name;
    bool isSubHit;
    bool isInstantKill;
    bool slash;
    bool headShot;
};

void PrintTo(const Marks& c, std::ostream* os) {
    *os << c.name;
}

class WalkerHitMarks : public testing::TestWithParam<Marks> {};

TEST_P(WalkerHitMarks, SubHitsSlashAndInstantKillsShowTheHeadShot) {
    const Marks& c = GetParam();
    WalkerArena arena({{kBand1.xIdx, kBand1.yIdx, WalkerArena::Code(Kind::Skeleton)}}, 1,
                      UseTestTables);
    MobileObject* walker = WalkerArena::WalkerAt(kBand1);
    ASSERT_NE(walker, nullptr);
    // One point of damage against 20 health kills only through the instant kill flag, so the flag
    // is also the expected result.
    EXPECT_EQ(walker->Hit(1, false, c.isSubHit, c.isInstantKill), c.isInstantKill);
    // One frame at 60 a second, time enough for the mark to appear and too short for this test to
    // depend on how long it stays.
    arena.Run(1.0 / 60);
    EXPECT_EQ(Showing(arena.rt(), "SlashEffect") > 0, c.slash);
    EXPECT_EQ(Showing(arena.rt(), "HeadShotEffect") > 0, c.headShot);
}

INSTANTIATE_TEST_SUITE_P(Flags, WalkerHitMarks,
                         testing::Values(Marks{"Plain", false, false, false, false},
                                         Marks{"SubHit", true, false, true, false},
                                         Marks{"InstantKill", false, true, false, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- Death -------------------------------------------------------------------

struct Death {
    Kind kind;
    // Shared by two kinds each: the mummy dies with the zombie's sound and the skull with the
    // skeleton's.
    const char* sound;
};

void PrintTo(const Death& c, std::ostream* os) {
    *os << KindName(c.kind);
}

class WalkerDeath : public testing::TestWithParam<Death> {};

TEST_P(WalkerDeath, BreaksApartLeavesDugGroundSavedAndSoundsItsKind) {
    const Death& c = GetParam();
    WalkerArena arena({{kBand1.xIdx, kBand1.yIdx, WalkerArena::Code(c.kind)}});
    MobileObject* walker = WalkerArena::WalkerAt(kBand1);
    ASSERT_NE(walker, nullptr);
    // Taken before the kill. The walker pointer can't be used once its object is destroyed, but
    // this reference can still be asked whether the object lives.
    engine::Ref<engine::GameObject> object = walker->gameObject().ref();
    // A copy, because the walker's own list goes with it while the parts live on.
    std::vector<engine::Ref<engine::SpriteRenderer>> parts = walker->spList;
    EXPECT_TRUE(walker->Hit(1, false, false, true));
    // The map, the save and the object lookup are checked before a frame has run, so the cell must
    // be free as soon as Hit returns.
    EXPECT_EQ(WalkerArena::CodeAt(kBand1), kSoilEmpty);
    EXPECT_EQ(WalkerArena::Saved(kBand1), kSoilEmpty);
    EXPECT_EQ(dw::testing::StagedWorld::At(kBand1.xIdx, kBand1.yIdx), nullptr);
    EXPECT_EQ(arena.Heard(c.sound), 1);
    // The object is still there when Hit returns and is removed by the end of this frame.
    arena.Run(1.0 / 60);
    EXPECT_FALSE(object) << "the walker's object is gone after the frame";
    for (const auto& part : parts) {
        ASSERT_TRUE(part) << "the parts outlive it while they tumble";
        // A part still parented to the walker would have been destroyed along with it, so the
        // parts must have been set loose first.
        EXPECT_EQ(part->transform().parent(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WalkerDeath,
                         testing::Values(Death{Kind::Mummy, "ZombieDead"},
                                         Death{Kind::Zombie, "ZombieDead"},
                                         Death{Kind::Skeleton, "SkeletonDead"},
                                         Death{Kind::Skull, "SkeletonDead"}),
                         [](const auto& caseInfo) { return KindName(caseInfo.param.kind); });

// --- Sounds ------------------------------------------------------------------

struct Shout {
    Kind kind;
    // The scripted random value. For the mummy and the zombie 0 is even and groans, and 1 is odd
    // and stays silent; the skeleton and the skull are silent even at 0.
    double draw;
    bool heard;
};

void PrintTo(const Shout& c, std::ostream* os) {
    *os << KindName(c.kind) << " draw " << c.draw;
}

class WalkerShout : public testing::TestWithParam<Shout> {};

TEST_P(WalkerShout, TheMummyAndTheZombieGroanOnAnEvenDrawAtEachActivation) {
    const Shout& c = GetParam();
    WalkerArena arena({{kBand1.xIdx, kBand1.yIdx, WalkerArena::Code(c.kind)}});
    // Building the arena has already activated the walker once on an unscripted draw, which may
    // have groaned. Only the difference from this count belongs to the test.
    const int before = arena.Heard("Zombie");
    const double draws[] = {c.draw};
    // Must come before the respawn, since the draw is taken during activation.
    engine::Random::Source().Script(draws);
    dw::MatrixSpawner& spawner = arena.world->spawner();
    spawner.DisspawnUnit(kBand1.xIdx, kBand1.yIdx);
    spawner.SpawnUnit(kBand1.xIdx, kBand1.yIdx);
    EXPECT_EQ(arena.Heard("Zombie") - before, c.heard ? 1 : 0);
    // The source is shared by the whole process, so a script left in place would reach later
    // tests. The check above is an EXPECT, so this runs even when it fails.
    engine::Random::Source().ClearScript();
}

INSTANTIATE_TEST_SUITE_P(Draws, WalkerShout,
                         testing::Values(Shout{Kind::Mummy, 0, true}, Shout{Kind::Mummy, 1, false},
                                         Shout{Kind::Zombie, 0, true},
                                         Shout{Kind::Zombie, 1, false},
                                         Shout{Kind::Skeleton, 0, false},
                                         Shout{Kind::Skull, 0, false}));

TEST(WalkerSounds, TheSkeletonRattlesAsItWalks) {
    WalkerArena arena({{kBand1.xIdx, kBand1.yIdx, WalkerArena::Code(Kind::Skeleton)}});
    // Three columns to the right in the same row, near enough to be seen and too far to strike, so
    // the skeleton has to walk.
    WalkerArena::PutHero({kBand1.xIdx + 3, kBand1.yIdx});
    EXPECT_EQ(arena.Heard("SkeletonMove"), 0);
    // Shorter than the skeleton's 0.8 second step, so the rattle must start during the first step
    // and not at its end.
    arena.Run(0.3);
    EXPECT_GT(arena.Heard("SkeletonMove"), 0);
}

// --- Strikes through the authored states ------------------------------------

const engine::AnimatorState* FindState(const engine::AnimatorController& c,
                                       const std::string& name) {
    // The index is negative for an unknown name, which becomes null here. The pointer reaches into
    // the controller's own list, so the caller must keep the controller alive while using it.
    const int i = c.FindState(name);
    return i < 0 ? nullptr : &c.states[static_cast<std::size_t>(i)];
}

// Gives the time of the first event that calls the method, or -1 when there is none. No real event
// time is negative, so callers test for a missing event with a comparison to 0.
float EventTime(const engine::AnimatorState& s, const std::string& method) {
    for (const engine::AnimationEvent& e : s.events) {
        if (e.method == method) {
            return e.time;
        }
    }
    return -1;
}

class WalkerClips : public testing::TestWithParam<Kind> {};

TEST_P(WalkerClips, EveryStrikeWindsUpBlowsThenFinishesWithinItsLength) {
    const engine::AnimatorController c = dw::WalkerAnimatorController(GetParam());
    for (const char* name : {"Attack", "AttackTop", "AttackBottom"}) {
        const engine::AnimatorState* s = FindState(c, name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_FALSE(s->loop) << name;
        const float blow = EventTime(*s, "Attack");
        const float finish = EventTime(*s, "FinishAttacking");
        // Longer than the hero's step lock: a hero who sees it coming can
        // step away before the blow.
        EXPECT_GT(blow, 1.0f / 3) << name;
        EXPECT_GT(finish, blow) << name;
        // The strike plays once, so an event placed past its end would lie outside the clip and
        // the walker would not finish attacking.
        EXPECT_LE(finish, s->length) << name;
    }
    // Rest and walk lead to each other by their triggers; a strike leaves
    // only at its end, back to rest, so no trigger cuts its blow off.
    for (const auto& [from, to] : {std::pair{"Idle", "Walk"}, std::pair{"Walk", "Idle"}}) {
        const engine::AnimatorState* s = FindState(c, from);
        ASSERT_NE(s, nullptr) << from;
        EXPECT_TRUE(s->loop) << from;
        // A blow in the rest or walk clip would strike with no attack under way. The -1 for a
        // missing event is what passes here.
        EXPECT_LT(EventTime(*s, "Attack"), 0) << from;
        bool byTrigger = false;
        for (const engine::AnimatorTransition& t : c.transitions) {
            // A trigger carries the name of the state it leads to: Idle goes to Walk on the
            // trigger Walk, and back on Idle.
            byTrigger |= t.from == from && t.to == to && t.trigger == to;
        }
        EXPECT_TRUE(byTrigger) << from << " to " << to;
    }
    for (const engine::AnimatorTransition& t : c.transitions) {
        // An empty source means a transition from any state, which could also leave a strike
        // before its blow.
        EXPECT_FALSE(t.from.empty()) << "from any state to " << t.to;
        // The prefix covers all three strikes: Attack, AttackTop and AttackBottom.
        if (t.from.starts_with("Attack")) {
            EXPECT_TRUE(t.trigger.empty()) << t.from;
            EXPECT_EQ(t.to, "Idle") << t.from;
        }
    }
    EXPECT_EQ(c.defaultState, "Idle");
}

TEST_P(WalkerClips, TheStrikeOfEachKindLandsAtItsBlowAndOnlyThen) {
    const Kind kind = GetParam();
    WalkerArena arena({{kBand1.xIdx, kBand1.yIdx, WalkerArena::Code(kind)}});
    MobileObject* walker = WalkerArena::WalkerAt(kBand1);
    ASSERT_NE(walker, nullptr);
    // Read before the hero is moved next to the walker, so it holds his health from before the
    // strike.
    const float full = arena.health().currentHp;
    WalkerArena::PutHero({kBand1.xIdx, kBand1.yIdx + 1});
    // Lets the walker notice the hero one row below and begin the downward strike.
    arena.Run(0.05);
    ASSERT_EQ(walker->animator->currentStateName(), "AttackBottom");
    const engine::AnimatorController c = dw::WalkerAnimatorController(kind);
    const float blow = EventTime(*FindState(c, "AttackBottom"), "Attack");
    // Together with the first 0.05 seconds this makes exactly the blow's time since the hero was
    // placed. The strike began a little after that, so nothing may have landed yet.
    arena.Run(blow - 0.05);
    EXPECT_EQ(arena.Blows(), 0);
    // Carries the strike past its blow. The count must be exactly one, so a blow repeated in the
    // following frames would fail too.
    arena.Run(0.1);
    EXPECT_EQ(arena.Blows(), 1);
    EXPECT_FLOAT_EQ(arena.health().currentHp, full - walker->damage);
}

// --- The strike's pose ------------------------------------------------------

struct Side {
    const char* name;
    int dx;
    // In rows, so 1 is the cell below and -1 the one above.
    int dy;
};

void PrintTo(const Side& c, std::ostream* os) {
    *os << c.name;
}

class WalkerPoses : public testing::TestWithParam<Side> {};

TEST_P(WalkerPoses, DrawsBackFromTheHeroLungesAtTheBlowAndSettles) {
    const Side& c = GetParam();
    WalkerArena arena({{kBand1.xIdx, kBand1.yIdx, WalkerArena::Code(Kind::Zombie)}});
    MobileObject* walker = WalkerArena::WalkerAt(kBand1);
    ASSERT_NE(walker, nullptr);
    // The pose moves this child and not the walker itself, so the two positions can be compared.
    const engine::Transform* art = walker->transform().Find("Art");
    ASSERT_NE(art, nullptr);
    // How far the body stands out toward the hero.
    auto toward = [&] {
        const engine::Vec3 a = art->position();
        const engine::Vec3 o = walker->transform().position();
        // Positive when the art leans toward the hero and negative when it draws back. The y term
        // is subtracted because rows grow downward and world y upward: with the hero below, dy is
        // 1, and art 0.2 lower gives -(-0.2) = 0.2.
        return (a.x - o.x) * static_cast<float>(c.dx) - (a.y - o.y) * static_cast<float>(c.dy);
    };
    WalkerArena::PutHero({kBand1.xIdx + c.dx, kBand1.yIdx + c.dy});
    const float blow = dw::WalkerBlowSeconds(Kind::Zombie);
    // Stops as the blow is due, while the body is still drawn back. The lunge follows within the
    // next 0.1 seconds.
    arena.Run(blow);
    EXPECT_LT(toward(), -0.1f) << "drawn back before the blow";
    arena.Run(0.1);
    EXPECT_GT(toward(), 0.1f) << "lunging at the blow";
    // Once the hero is out of sight no new strike begins.
    WalkerArena::PutHero({15, 15});
    // Long enough for the running strike to finish and the art to return to the walker's own
    // position.
    arena.Run(1.0);
    EXPECT_NEAR(toward(), 0, 1e-3f) << "settled";
}

INSTANTIATE_TEST_SUITE_P(Sides, WalkerPoses,
                         testing::Values(Side{"Left", -1, 0}, Side{"Right", 1, 0},
                                         Side{"Above", 0, -1}, Side{"Below", 0, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Both tests of the clips run once for each of the four kinds.
INSTANTIATE_TEST_SUITE_P(Kinds, WalkerClips, testing::ValuesIn(kWalkers),
                         [](const auto& caseInfo) { return KindName(caseInfo.param); });

}  // namespace
