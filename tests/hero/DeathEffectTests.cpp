/*
 * Checks two effects of a death on a simulated clock: a unit's sprites breaking apart, fading and
 * being destroyed, and pooled marks that show at a point for a fixed time. Each test builds its
 * own rig first, because the managers are reached through static instance pointers, then triggers
 * an effect and advances the runtime to just before and just after a deadline. Break-apart results
 * are read through references that turn false once a part is destroyed, mark results from the
 * pool's set of active copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/DeathEffectParts.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/hero/DeadAnimManager.h"
#include "game/hero/PlayerSubAnimManager.h"
#include "game/world/ObjectPoolingManager.h"

namespace {

using SpriteRef = engine::Ref<engine::SpriteRenderer>;

// The scene's death effects built as the game scenes build them, with one
// unit standing at (4, -3) whose parts are laid out as units lay theirs out:
// each a child sprite with a body that does not simulate and a disabled
// circle collider until the death.
struct DeathRig {
    // Declared first so that it is destroyed last, after the references in parts.
    engine::Runtime rt{{}};
    engine::GameObject* unit = nullptr;
    std::vector<SpriteRef> parts;

    explicit DeathRig(int partCount, bool withPhysics = true) {
        rt.BeginBuild();
        rt.CreateObject("Pools").AddComponent<dw::ObjectPoolingManager>();
        dw::scenes::AddDeathEffects(rt);
        unit = &rt.CreateObject("Unit");
        unit->transform().SetPosition({4, -3, 0});
        unit->transform().SetLocalScale({2, 2, 1});
        for (int i = 0; i < partCount; ++i) {
            engine::GameObject& part =
                rt.CreateObject("Part" + std::to_string(i), &unit->transform());
            // The unit's scale of 2 doubles this offset in the world: part 1 stands at x = 4 + 2 *
            // 0.2 = 4.4 and part 2 at 4.8, all at y = -3.
            part.transform().SetLocalPosition({0.2f * static_cast<float>(i), 0, 0});
            auto& sr = part.AddComponent<engine::SpriteRenderer>();
            if (withPhysics) {
                part.AddComponent<engine::Rigidbody2D>().SetSimulated(false);
                part.AddComponent<engine::CircleCollider2D>().SetEnabled(false);
            }
            parts.push_back(sr.RefTo(&sr));
        }
        rt.EndBuild();
        rt.RunFrames(1);
    }

    // World position, so values taken before and after a part leaves its unit can be compared. The
    // part must still exist, which is why tests assert the reference before calling this late in a
    // run.
    static engine::Vec3 At(const SpriteRef& part) { return part->transform().position(); }

    // Gives -1 when there is no pool under the key, so a missing pool cannot pass for one with no
    // marks showing.
    int ShownMarks(const char* key) const {
        const dw::PrefabPool* pool = dw::ObjectPoolingManager::instance->FindPool(key);
        return pool ? pool->activeDic.size() : -1;
    }
};

TEST(BreakApartDeath, OnePartStaysPutForTwoSecondsThenFadesAndIsDestroyed) {
    DeathRig rig(1);
    const engine::Vec3 before = DeathRig::At(rig.parts[0]);
    dw::DeadAnimManager::instance->DoAnim(rig.parts);

    // A lone part is also the last of its list, so it is detached but its body and collider stay
    // off.
    EXPECT_EQ(rig.parts[0]->transform().parent(), nullptr) << "detached from its unit";
    EXPECT_FALSE(rig.parts[0]->GetComponent<engine::Rigidbody2D>()->simulated());
    EXPECT_FALSE(rig.parts[0]->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_FLOAT_EQ(rig.parts[0]->transform().lossyScale().x, 2) << "keeps its size";

    rig.rt.RunSeconds(1.95);
    ASSERT_TRUE(rig.parts[0]);
    EXPECT_FLOAT_EQ(DeathRig::At(rig.parts[0]).y, before.y);
    EXPECT_FLOAT_EQ(DeathRig::At(rig.parts[0]).x, before.x);
    EXPECT_FLOAT_EQ(rig.parts[0]->color().a, 1);

    rig.rt.RunSeconds(0.2);  // 2.15 s: half-way through the fade
    ASSERT_TRUE(rig.parts[0]);
    EXPECT_GT(rig.parts[0]->color().a, 0.1f);
    EXPECT_LT(rig.parts[0]->color().a, 0.9f);

    rig.rt.RunSeconds(0.2);  // 2.35 s
    EXPECT_FALSE(rig.parts[0]) << "destroyed once faded";
}

TEST(BreakApartDeath, EveryPartButTheLastFalls) {
    DeathRig rig(3);
    std::vector<engine::Vec3> before;
    for (const SpriteRef& p : rig.parts) {
        before.push_back(DeathRig::At(p));
    }
    dw::DeadAnimManager::instance->DoAnim(rig.parts);
    // The unit goes away in the same frame, as a dying monster's does.
    rig.rt.Destroy(*rig.unit);
    // The parts outlive the unit only because DoAnim has already detached them; as children they
    // would go with it.
    rig.rt.RunSeconds(1);

    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(rig.parts[i]) << i;
        EXPECT_TRUE(rig.parts[i]->GetComponent<engine::Rigidbody2D>()->simulated()) << i;
        EXPECT_TRUE(rig.parts[i]->GetComponent<engine::CircleCollider2D>()->enabled()) << i;
        EXPECT_LT(DeathRig::At(rig.parts[i]).y, before[i].y - 1) << i;
    }
    ASSERT_TRUE(rig.parts[2]);
    EXPECT_FALSE(rig.parts[2]->GetComponent<engine::Rigidbody2D>()->simulated());
    EXPECT_FALSE(rig.parts[2]->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_FLOAT_EQ(DeathRig::At(rig.parts[2]).y, before[2].y);

    // Brings the total to 2.4 s, past the two-second wait and the fade, for the fallen parts and
    // the still one alike.
    rig.rt.RunSeconds(1.4);
    for (const SpriteRef& p : rig.parts) {
        EXPECT_FALSE(p);
    }
}

TEST(BreakApartDeath, PartsWithoutPhysicsOrAlreadyGoneAreNoTrouble) {
    DeathRig rig(3, false);
    // A part destroyed before the death (a unit whose piece broke off).
    std::vector<SpriteRef> list = rig.parts;
    // The copied list still holds a reference to this part, so after the next frame DoAnim
    // receives a dead entry between two live ones.
    rig.rt.Destroy(rig.parts[1]->gameObject());
    rig.rt.RunFrames(1);
    const engine::Vec3 first = DeathRig::At(rig.parts[0]);
    dw::DeadAnimManager::instance->DoAnim(list);
    rig.rt.RunSeconds(1);
    ASSERT_TRUE(rig.parts[0]);
    EXPECT_EQ(rig.parts[0]->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(DeathRig::At(rig.parts[0]).y, first.y) << "nothing to fall with";
    rig.rt.RunSeconds(1.4);
    EXPECT_FALSE(rig.parts[0]);
    EXPECT_FALSE(rig.parts[2]);
}

TEST(BreakApartDeath, TwoDeathsRunSideBySide) {
    DeathRig rig(4);
    dw::DeadAnimManager::instance->DoAnim({rig.parts[0], rig.parts[1]});
    rig.rt.RunSeconds(1);
    dw::DeadAnimManager::instance->DoAnim({rig.parts[2], rig.parts[3]});
    // The first pair is now 2.4 s into its death and gone, while the second is only 1.4 s in and
    // still waiting. The last second below takes the second pair to 2.4 s as well.
    rig.rt.RunSeconds(1.4);
    EXPECT_FALSE(rig.parts[0]);
    EXPECT_FALSE(rig.parts[1]);
    ASSERT_TRUE(rig.parts[2]) << "the later death keeps its own clock";
    ASSERT_TRUE(rig.parts[3]);
    rig.rt.RunSeconds(1);
    EXPECT_FALSE(rig.parts[2]);
    EXPECT_FALSE(rig.parts[3]);
}

// --- Kill marks -------------------------------------------------------------

struct MarkCase {
    const char* name;
    const char* key;
    bool headShot;
    // Must equal the number of copies the scene's pool can show at once, since the full-pool test
    // expects exactly this many.
    int poolSize;
    double seconds;  // how long one mark shows
};

class KillMark : public testing::TestWithParam<MarkCase> {
protected:
    static void Show(const MarkCase& c, engine::Vec2 at) {
        if (c.headShot) {
            dw::PlayerSubAnimManager::instance->ShowHeadShotEffect(at);
        } else {
            dw::PlayerSubAnimManager::instance->ShowSlashEffect(at);
        }
    }
};

// Brackets the deadline by 0.05 s on each side: a Slash mark is still active at 0.95 s and back in
// its pool at 1.05 s, a HeadShot mark at 1.95 s and 2.05 s.
TEST_P(KillMark, ShowsAtThePointAndGoesBackAfterItsTime) {
    const MarkCase& c = GetParam();
    DeathRig rig(0);
    Show(c, {2.5f, -7});
    const dw::PrefabPool* pool = dw::ObjectPoolingManager::instance->FindPool(c.key);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(rig.ShownMarks(c.key), 1);
    int found = 0;
    // The pool says how many copies are active but not where they are, so the scene is searched
    // for the active object the pool lists. The count afterwards keeps the position checks from
    // being skipped silently.
    for (engine::GameObject* o : rig.rt.AllObjects()) {
        if (o->activeInHierarchy() && pool->activeDic.Contains(o)) {
            ++found;
            EXPECT_FLOAT_EQ(o->transform().position().x, 2.5f);
            EXPECT_FLOAT_EQ(o->transform().position().y, -7);
            EXPECT_NE(o->GetComponent<engine::SpriteRenderer>(), nullptr);
        }
    }
    EXPECT_EQ(found, 1);
    rig.rt.RunSeconds(c.seconds - 0.05);
    EXPECT_EQ(rig.ShownMarks(c.key), 1);
    rig.rt.RunSeconds(0.1);
    EXPECT_EQ(rig.ShownMarks(c.key), 0);
}

// Six instant kills within two seconds show five head-shot marks; the sixth
// finds its pool used up. Once the first marks are back, a new one shows.
TEST_P(KillMark, AFullPoolShowsNoMoreUntilACopyComesBack) {
    const MarkCase& c = GetParam();
    DeathRig rig(0);
    // Spaces the poolSize + 1 calls so that they all fit within one mark's lifetime. For HeadShot
    // the gap is 2 / 7, about 0.286 s, and six calls end at about 1.71 s, before the first mark's
    // 2 s are up.
    const double gap = c.seconds / (c.poolSize + 2);
    // The inclusive bound makes one call more than the pool has copies, and that last call must
    // add nothing.
    for (int i = 0; i <= c.poolSize; ++i) {
        Show(c, {static_cast<float>(i), 0});
        rig.rt.RunSeconds(gap);
    }
    EXPECT_EQ(rig.ShownMarks(c.key), c.poolSize);
    // Waits out the rest of the first mark's time plus 0.05 s. For Slash that is 1 - 11/12 + 0.05,
    // about 0.13 s, which frees the first copy while the second, shown 1/12 s later, is still up.
    rig.rt.RunSeconds(c.seconds - (c.poolSize + 1) * gap + 0.05);
    ASSERT_LT(rig.ShownMarks(c.key), c.poolSize);
    // Compared relative to the current count, so the test does not depend on exactly how many
    // copies have come back.
    const int shown = rig.ShownMarks(c.key);
    Show(c, {0, 0});
    EXPECT_EQ(rig.ShownMarks(c.key), shown + 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KillMark,
                         testing::Values(MarkCase{"Slash", "Slash", false, 10, 1},
                                         MarkCase{"HeadShot", "HeadShot", true, 5, 2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
