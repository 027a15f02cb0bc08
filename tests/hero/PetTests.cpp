/*
 * Tests the attack pet from search to impact, and the heal pet's roll. PetRig builds a hero, pools
 * and the attack pet on a small grid; tests lay units around the hero, then either call the pet's
 * steps directly or let game time run its routine. A salvo collects targets in a window, drops
 * those out of sight, sorts the rest by distance and sends pooled bullets that hit what they
 * touch. The grid and the player's stats are static, so each PetRig sets them again before it
 * builds. The heal pet tests use HeroRig instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/HeroSetup.h"
#include "content/scenes/GameScenePets.h"
#include "content/scenes/GameSceneWorld.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Runtime.h"
#include "game/hero/AttackPet.h"
#include "game/hero/AttackPetHitEffect.h"
#include "game/hero/HealPet.h"
#include "game/hero/PetBullet.h"
#include "game/hero/PlayerStat.h"
#include "game/progression/RelicStat.h"
#include "game/world/BalanceManager.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/ObjectPoolingManager.h"
#include "game/world/UnitObject.h"
#include "tests/hero/HeroTestRig.h"

namespace {

using dw::Matrix;
using Kind = dw::GameTag::UnitType;

// A unit that counts the hits it takes.
class Target final : public dw::UnitObject {
public:
    // Damage values in the order they arrived. An empty list means the unit was not hit, which
    // many tests below rely on.
    std::vector<float> hits;
    bool DoHit(float damage, bool, bool, bool) override {
        hits.push_back(damage);
        return false;
    }
    void Die() override {}
    void Init() override {}
    void InitOnce() override {}
    void DoCounterAttack(float, bool, bool, bool) override {}
};

// With the hero at index 6 of 13 there are six cells on every side, so the window's edges and the
// cells just beyond them are still on the map.
constexpr int kSide = 13;
constexpr int kHeroX = 6;
constexpr int kHeroY = 6;

// The hero at the world origin in the middle of a small grid, with the pet
// the game builds beside him. Units are laid by their offset from the hero's
// cell (dx to the right, dy downward in rows).
class PetRig {
public:
    // The level has to be set before the build, because the pet's salvo size, its visibility and
    // the size of the bullet pool follow from it there.
    explicit PetRig(int petLevel) {
        dw::PlayerStat::ResetForNewRun();
        dw::PlayerStat::SetAttackPetLv(petLevel);
        // The layers need their names before any unit is laid, since Lay assigns them by name.
        rt.SetLayerNames({"Default", "Map", "Monster"});
        dw::InstallHero(rt);
        Matrix::SetMapWidth(kSide);
        Matrix::SetMapHeight(kSide);
        Matrix::unitStateList =
            dw::Grid2D<int>(kSide, kSide, static_cast<int>(dw::GameTag::UnitType::Empty));
        Matrix::unitList = dw::Grid2D<engine::Ref<engine::GameObject>>(kSide, kSide);
        Matrix::playerXIdx = kHeroX;
        Matrix::playerYIdx = kHeroY;

        // The balance and the pools are created ahead of the pets, so that their creation hooks
        // have run when the pets need them.
        rt.BeginBuild();
        balance = &rt.CreateObject("BalanceManager").AddComponent<dw::BalanceManager>();
        pools = &rt.CreateObject("Pools").AddComponent<dw::ObjectPoolingManager>();
        hero = &rt.CreateObject("Player");
        hero->tag = "Player";
        // As in the game: a solid circle the bullets start over.
        hero->AddComponent<engine::CircleCollider2D>().radius = 0.6f;
        dw::scenes::AddPets(rt);
        rt.EndBuild();
        // The flag includes inactive objects. At level 0 the pet is hidden, and a plain search
        // would leave this pointer null.
        pet = rt.FindObjectOfType<dw::AttackPet>(true);
    }

    // Rows count downward while world y points up, hence the minus sign: dy = -3 is three cells
    // above the hero. The hero's own cell is the origin.
    static engine::Vec3 CellPosition(int dx, int dy) {
        return {Matrix::oneUnitSize * static_cast<float>(dx),
                -Matrix::oneUnitSize * static_cast<float>(dy), 0};
    }

    // A monster with a trigger body on its cell, as the monster templates
    // make them; `body` false leaves it without one.
    Target& Monster(int dx, int dy, bool body = true) {
        return Lay(dx, dy, "Monster", "Monster", body, true);
    }
    // A block on the layer "Map" (soil, stone...).
    Target& Block(int dx, int dy) { return Lay(dx, dy, "Soil", "Map", true, false); }

    // Puts the unit in the world and on the grid at the same offset, because the search reads the
    // grid while sight and bullets work with colliders. The grid takes row first: dx = -3, dy = 0
    // goes to At(6, 3). Offsets count from the fixed middle cell, even if a test moves the hero's
    // index, and must stay within six cells.
    Target& Lay(int dx, int dy, const char* tag, const char* layer, bool body, bool trigger) {
        engine::GameObject& o =
            rt.CreateObject(std::string(tag) + std::to_string(dx) + "_" + std::to_string(dy));
        o.tag = tag;
        o.SetLayerByName(layer);
        o.transform().SetPosition(CellPosition(dx, dy));
        if (body) {
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.size = {Matrix::oneUnitSize, Matrix::oneUnitSize};
            box.isTrigger = trigger;
        }
        auto& unit = o.AddComponent<Target>();
        Matrix::unitList.At(kHeroY + dy, kHeroX + dx) = o.ref();
        return unit;
    }

    // The bullets now in flight.
    std::vector<dw::PetBullet*> Flying() const { return rt.FindObjectsOfType<dw::PetBullet>(); }
    // Inactive objects are left out, so a burst that went back to its pool no longer counts.
    std::vector<dw::AttackPetHitEffect*> Bursts() const {
        return rt.FindObjectsOfType<dw::AttackPetHitEffect>();
    }
    // One bullet from the pool, shot from the pet at a target.
    dw::PetBullet& ShootAt(engine::GameObject& target) {
        const engine::Vec2 at = pet->transform().position().xy();
        engine::GameObject* copy = pools->Spawn("AttackPetBullet", at);
        EXPECT_NE(copy, nullptr);
        auto* bullet = copy->GetComponent<dw::PetBullet>();
        bullet->Shoot(at, target.ref());
        return *bullet;
    }
    // The three steps depend on their order: collect the monsters in the window, remove those the
    // pet can't see, then put the nearest first. Calling them here avoids the 3 s wait of the
    // routine.
    void Search() {
        pet->SearchEnemy();
        pet->RemoveFakeEnemy();
        pet->SortEnemy();
    }
    std::vector<const engine::GameObject*> Targets() const {
        std::vector<const engine::GameObject*> out;
        for (const auto& t : pet->targetList) {
            out.push_back(t.Get());
        }
        return out;
    }

    engine::Runtime rt{{}};
    dw::BalanceManager* balance = nullptr;
    dw::ObjectPoolingManager* pools = nullptr;
    engine::GameObject* hero = nullptr;
    dw::AttackPet* pet = nullptr;
};

struct WindowCase {
    const char* name;
    int dx;
    int dy;
    bool searched;
};

class PetSearchWindow : public ::testing::TestWithParam<WindowCase> {};

// The window runs from -4 to +3 on both axes, so it is eight cells wide and not centred on the
// hero. Only the collecting step is called, which keeps line of sight out of the result.
TEST_P(PetSearchWindow, ReachesFourCellsUpAndLeftButThreeDownAndRight) {
    const WindowCase& c = GetParam();
    PetRig rig(1);
    rig.Monster(c.dx, c.dy);
    rig.pet->SearchEnemy();
    EXPECT_EQ(rig.pet->targetList.size(), c.searched ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PetSearchWindow,
    ::testing::Values(WindowCase{"FourLeft", -4, 0, true}, WindowCase{"FourRight", 4, 0, false},
                      WindowCase{"ThreeRight", 3, 0, true}, WindowCase{"FourUp", 0, -4, true},
                      WindowCase{"FourDown", 0, 4, false}, WindowCase{"ThreeDown", 0, 3, true},
                      WindowCase{"FarCornerUpLeft", -4, -4, true},
                      WindowCase{"NearCornerDownRight", 3, 3, true},
                      WindowCase{"FiveLeft", -5, 0, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PetSearch, SkipsCellsOffTheMapAndCountsAWideMonsterOnce) {
    PetRig rig(1);
    // With the hero in column 1 the window covers columns -3 to 4, and the negative ones must be
    // skipped rather than read.
    Matrix::playerXIdx = 1;  // the window now reaches past the left edge
    Target& wide = rig.Monster(-4, 0);
    // The monster now fills columns 2 and 3, both inside the window. The search meets the same
    // object twice and must list it once.
    Matrix::unitList.At(kHeroY, kHeroX - 3) = wide.gameObject().ref();
    rig.Lay(-5, 1, "Item", "Map", true, false);  // not a monster
    rig.pet->SearchEnemy();
    ASSERT_EQ(rig.pet->targetList.size(), 1u);
    EXPECT_EQ(rig.pet->targetList[0].Get(), &wide.gameObject());
}

TEST(PetSight, AMapObjectInFrontDropsTheTargetAMonsterInFrontDoesNot) {
    PetRig rig(1);
    Target& blocked = rig.Monster(-3, 0);
    rig.Block(-1, 0);
    Target& behind = rig.Monster(0, -3);
    Target& front = rig.Monster(0, -1);
    Target& bodiless = rig.Monster(2, 2, false);  // the line meets nothing
    rig.Search();
    // The blocked monster is missing because of the block at -1, and the bodiless one because
    // sight needs a collider to meet. A monster in front does not hide the one behind it.
    const std::vector<const engine::GameObject*> expected = {&front.gameObject(),
                                                             &behind.gameObject()};
    EXPECT_EQ(rig.Targets(), expected) << "nearest first";
    (void)blocked;
    (void)bodiless;
}

// Pet level, bullets per salvo, bullet damage with the default tuning.
struct LevelCase {
    int level;
    int bullets;
    float damage;
};

class PetLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PetLevels, SalvoSizeAndDamageGrowWithTheLevel) {
    const LevelCase& c = GetParam();
    PetRig rig(c.level);
    EXPECT_EQ(rig.pet->currentMaxCount, c.bullets);
    const dw::PrefabPool* pool = rig.pools->FindPool("AttackPetBullet");
    ASSERT_NE(pool, nullptr);
    // Nothing has been fired yet, so the inactive copies are the whole pool, and their number must
    // match the salvo.
    EXPECT_EQ(pool->inactiveDic.size(), c.bullets) << "one bullet per shot of a salvo";
    Target& target = rig.Monster(-3, 0);
    dw::PetBullet& bullet = rig.ShootAt(target.gameObject());
    EXPECT_NEAR(bullet.damage, c.damage, 0.01f);
}

// The rows sit at the steps: one bullet up to level 9 and two from 10, four at 39 and five from
// 40. Damage differs in every row, also where the salvo stays the same, as between 40 and 55.
INSTANTIATE_TEST_SUITE_P(Table, PetLevels,
                         ::testing::Values(LevelCase{1, 1, 3}, LevelCase{5, 1, 12},
                                           LevelCase{9, 1, 20.8f}, LevelCase{10, 2, 25.2f},
                                           LevelCase{39, 4, 153}, LevelCase{40, 5, 172.487f},
                                           LevelCase{55, 5, 314.84f}),
                         [](const auto& caseInfo) {
                             return "Level" + std::to_string(caseInfo.param.level);
                         });

TEST(PetSalvo, AtLevelTenTwoBulletsFlyToTheTwoNearestAndHit) {
    PetRig rig(10);
    Target& near = rig.Monster(-1, 0);
    Target& middle = rig.Monster(2, 0);
    Target& far = rig.Monster(0, -3);
    rig.rt.RunSeconds(2.9);
    EXPECT_TRUE(rig.Flying().empty()) << "the first search comes after 3 s";
    // This brings the time to 3.35 s: the search has run and both bullets have left, but neither
    // has arrived, so their targets can still be read.
    rig.rt.RunSeconds(0.45);
    std::vector<const engine::GameObject*> aimed;
    for (const dw::PetBullet* b : rig.Flying()) {
        aimed.push_back(b->endPosTr.Get());
    }
    const std::vector<const engine::GameObject*> expected = {&near.gameObject(),
                                                             &middle.gameObject()};
    EXPECT_EQ(aimed, expected);
    // One more second covers the rest of the flight and the hits. It is too short for another
    // search to fire, so each target has exactly one entry.
    rig.rt.RunSeconds(1);
    EXPECT_EQ(near.hits, std::vector<float>{25.2f});
    EXPECT_EQ(middle.hits, std::vector<float>{25.2f});
    EXPECT_TRUE(far.hits.empty());
    EXPECT_TRUE(rig.Flying().empty());
    EXPECT_TRUE(rig.pet->IsRoutineRunning("Check")) << "back to searching after the salvo";
}

TEST(PetSalvo, ADeactivatedNearestTargetUsesTheOnlyShotOfALevelOnePet) {
    PetRig rig(1);
    Target& near = rig.Monster(-1, 0);
    rig.Monster(-3, 0);
    rig.Search();
    ASSERT_EQ(rig.pet->targetList.size(), 2u);
    // The target is put away after the search, so it still heads the list when the pet shoots. Its
    // turn uses up the single shot, and the second monster gets no bullet in its place.
    near.gameObject().SetActive(false);
    rig.pet->Shoot();
    EXPECT_TRUE(rig.Flying().empty());
}

TEST(PetSalvo, LevelZeroHidesThePetAndNeverFires) {
    PetRig rig(0);
    Target& target = rig.Monster(-1, 0);
    EXPECT_FALSE(rig.pet->gameObject().activeInHierarchy());
    ASSERT_NE(rig.pools->FindPool("AttackPetBullet"), nullptr) << "pools are made all the same";
    // Ten seconds would be time for several searches at 3 s each, with a monster right beside the
    // hero.
    rig.rt.RunSeconds(10);
    EXPECT_TRUE(target.hits.empty());
    EXPECT_TRUE(rig.Flying().empty());
}

TEST(PetBullet, ATargetDestroyedInFlightEndsItWithoutAHit) {
    PetRig rig(1);
    Target& target = rig.Monster(-4, 0);
    dw::PetBullet& bullet = rig.ShootAt(target.gameObject());
    rig.rt.RunSeconds(0.1);
    ASSERT_TRUE(bullet.gameObject().activeSelf());
    rig.rt.Destroy(target.gameObject());
    // The bullet learns of the loss while it updates, so it gets a few frames to notice. It then
    // goes back without the burst that marks an impact.
    rig.rt.RunFrames(3);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_TRUE(rig.Bursts().empty()) << "no hit effect";
}

TEST(PetBullet, AMapObjectOnTheWayEndsItWithABurstAndNoDamage) {
    PetRig rig(1);
    Target& block = rig.Block(-2, 0);
    Target& target = rig.Monster(-4, 0);
    dw::PetBullet& bullet = rig.ShootAt(target.gameObject());
    // At 0.4 s a free flight would still be under way, so the bullet was ended by the block. The
    // block is a unit too, yet it takes no damage.
    rig.rt.RunSeconds(0.4);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(rig.Bursts().size(), 1u);
    EXPECT_TRUE(target.hits.empty());
    EXPECT_TRUE(block.hits.empty());
    rig.rt.RunSeconds(1);
    EXPECT_TRUE(rig.Bursts().empty()) << "the burst returns itself once its particles end";
}

TEST(PetBullet, AMonsterInFrontOfTheTargetTakesTheHit) {
    PetRig rig(1);
    Target& front = rig.Monster(-2, 0);
    Target& target = rig.Monster(-4, 0);
    // The bullet damages whatever monster it touches first, not the one it was aimed at, and is
    // used up by it: the front unit takes the level 1 damage of 3.
    rig.ShootAt(target.gameObject());
    rig.rt.RunSeconds(0.7);
    EXPECT_EQ(front.hits, std::vector<float>{3});
    EXPECT_TRUE(target.hits.empty());
}

TEST(PetBullet, AFlightThatTouchesNothingEndsAfterTwoThirdsOfASecond) {
    PetRig rig(1);
    // Without a body there is nothing to touch, so the flight runs its full time. It is looked at
    // after 0.6 s and 0.7 s, on either side of two thirds of a second.
    Target& target = rig.Monster(-3, 0, false);
    dw::PetBullet& bullet = rig.ShootAt(target.gameObject());
    rig.rt.RunSeconds(0.6);
    EXPECT_TRUE(bullet.gameObject().activeSelf()) << "still on its way";
    const engine::Vec3 nearlyThere = bullet.transform().position();
    EXPECT_LT(nearlyThere.x, -4.0f);
    rig.rt.RunSeconds(0.1);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_TRUE(rig.Bursts().empty());
    // Damage comes from touching a collider; reaching the target's position is not enough.
    EXPECT_TRUE(target.hits.empty());
}

// A bullet homes on where its target is now; a target that is only put
// away keeps the place where it was put away as the destination.
struct HomingCase {
    const char* name;
    bool deactivate;
    int toDx;  // where the target goes mid-flight, from the hero's cell
    int toDy;
};

class PetBulletHoming : public ::testing::TestWithParam<HomingCase> {};

TEST_P(PetBulletHoming, EndsWhereTheTargetIsAtTheEndOfTheFlight) {
    const HomingCase& c = GetParam();
    PetRig rig(1);
    Target& target = rig.Monster(-3, 0, false);  // no body: nothing stops the bullet
    dw::PetBullet& bullet = rig.ShootAt(target.gameObject());
    rig.rt.RunSeconds(0.3);
    ASSERT_TRUE(bullet.gameObject().activeSelf());
    // The move comes before the deactivation, so the place where the target was put away is
    // already the new one.
    target.transform().SetPosition(PetRig::CellPosition(c.toDx, c.toDy));
    if (c.deactivate) {
        target.gameObject().SetActive(false);
    }
    rig.rt.RunSeconds(0.5);
    EXPECT_FALSE(bullet.gameObject().activeSelf()) << "the flight is over";
    // The bullet is inactive by now, but its transform keeps the place where the flight ended.
    const engine::Vec3 end = bullet.transform().position();
    const engine::Vec3 want = PetRig::CellPosition(c.toDx, c.toDy);
    EXPECT_NEAR(end.x, want.x, 1e-3f);
    EXPECT_NEAR(end.y, want.y, 1e-3f);
    EXPECT_TRUE(target.hits.empty()) << "arriving deals nothing";
}

// Both destinations lie well off the first line to (-3, 0), so a bullet that kept its original aim
// would miss them.
INSTANTIATE_TEST_SUITE_P(Targets, PetBulletHoming,
                         ::testing::Values(HomingCase{"Moved", false, 2, -3},
                                           HomingCase{"MovedAndPutAway", true, 0, 3}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The staged map's own templates give the pet's sight something to stop
// at: blocks on the layer "Map", springs until they are taken.
TEST(PetSightOnTheStagedMap, BlocksStopTheLineAndATakenSpringNoLonger) {
    PetRig rig(1);
    // Places a copy of the game's own template on the hero's row. The copy is moved first and
    // activated afterwards, so it is not live anywhere else.
    auto place = [&rig](Kind kind, int dx) -> engine::GameObject& {
        engine::GameObject& o = rig.rt.Instantiate(dw::scenes::UnitTemplate(rig.rt, kind));
        o.transform().SetPosition(PetRig::CellPosition(dx, 0));
        o.SetActive(true);
        return o;
    };
    // The pet's own mask is used, so the lines below see what the pet would see.
    const std::uint32_t mask = rig.pet->mask;
    const int mapLayer = rig.rt.NameToLayer("Map");
    const engine::Vec2 from{0, 0};

    engine::GameObject& stone = place(Kind::Stone, -2);
    const engine::RaycastHit2D toStone = engine::Physics2D::Linecast(from, {-6, 0}, mask);
    ASSERT_TRUE(toStone);
    EXPECT_EQ(&toStone.collider->gameObject(), &stone);
    EXPECT_EQ(stone.layer, mapLayer);

    // The object keeps the layer "Map" and the line still passes, so the mask is not what lets it
    // through.
    engine::GameObject& taken = place(Kind::EmptyMapPaper, 2);
    EXPECT_FALSE(engine::Physics2D::Linecast(from, {6, 0}, mask)) << "walked over, sees through";
    EXPECT_EQ(taken.layer, mapLayer);

    engine::GameObject& spring = place(Kind::Water, 0);
    // The spring is moved above the hero so that its line runs upward, clear of the stone and the
    // paper on the hero's row.
    spring.transform().SetPosition(PetRig::CellPosition(0, -2));
    ASSERT_TRUE(engine::Physics2D::Linecast(from, {0, 6}, mask));
    // One hit takes the spring. The same line is cast before and after, so the hit is the sole
    // difference.
    spring.GetComponent<dw::UnitObject>()->Hit(1, false, false, false);
    EXPECT_FALSE(engine::Physics2D::Linecast(from, {0, 6}, mask)) << "a taken spring is walkable";
}

// The heal pet rides on the hero rig, which has the health service.
class HealPetRoll : public ::testing::Test {
protected:
    // Built anew for each test. Its constructor and destructor both reset the relics, so one owned
    // in a test does not leak into the next.
    herotest::HeroRig rig;
};

TEST_F(HealPetRoll, WithTheRelicADrawBelowFourHealsAShareOfFullHealth) {
    dw::Relic& relic = dw::RelicStat::Get(dw::GameTag::RelicType::HealPet);
    // The relic must be owned before the build below, where the pet decides whether its art is
    // shown.
    relic.isHas = true;
    relic.currentLevel = 1;
    relic.effectValue = 10;
    rig.rt.BeginBuild();
    engine::GameObject& art = rig.rt.CreateObject("HealPetArt");
    auto& pet = rig.rt.CreateObject("HealPet").AddComponent<dw::HealPet>();
    pet.healPet = art.ref();
    rig.rt.EndBuild();
    EXPECT_TRUE(art.activeSelf());

    const float full = rig.health->fullHp();
    struct Roll {
        double draw;
        float healed;
    };
    // Draws 3 and 4 sit on either side of the limit, which is therefore strict; 0 and 99 are the
    // far ends. An effect value of 10 heals a tenth of full health.
    const Roll rolls[] = {{3, full * 0.1f}, {4, 0}, {0, full * 0.1f}, {99, 0}};
    for (const Roll& r : rolls) {
        // Starting again from half keeps the heals from adding up and leaves room below full: a
        // good draw ends at 0.5 + 0.1 = 0.6 of full health.
        rig.health->currentHp = full / 2;
        const double draw[] = {r.draw};
        rig.rt.random().Script(draw);
        pet.DoHeal();
        EXPECT_FLOAT_EQ(rig.health->currentHp, full / 2 + r.healed) << "draw " << r.draw;
        rig.rt.random().ClearScript();
    }
}

TEST_F(HealPetRoll, WithoutTheRelicThePetIsHiddenAndDrawsNothing) {
    rig.rt.BeginBuild();
    engine::GameObject& art = rig.rt.CreateObject("HealPetArt");
    auto& pet = rig.rt.CreateObject("HealPet").AddComponent<dw::HealPet>();
    pet.healPet = art.ref();
    rig.rt.EndBuild();
    EXPECT_FALSE(art.activeSelf());

    const float full = rig.health->fullHp();
    rig.health->currentHp = full / 2;
    // A draw of 0 would heal if it were used, so unchanged health means something here. The value
    // still waiting afterwards shows that the pet did not draw at all.
    const double draw[] = {0};
    rig.rt.random().Script(draw);
    pet.DoHeal();
    EXPECT_EQ(rig.rt.random().scriptedLeft(), 1u);
    EXPECT_FLOAT_EQ(rig.health->currentHp, full / 2);
}

}  // namespace
