// The physics step's grid of cells against the plain search it replaces:
// with a cell larger than the whole scene every collider shares one cell,
// which is the test of each trigger against every collider. Scenes of moving
// circles and turned boxes of every size, some larger than many cells, some
// switched off and on, must raise the same entries in the same order at
// every step whatever the cell size.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/Runtime.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Component;
using engine::GameObject;
using engine::Physics2D;
using engine::Runtime;
using engine::Vec2;
using engine::Vec3;

// Every entry of the scene, in the order raised: "receiver<other@step".
class SharedLog : public Component {
public:
    SharedLog(std::vector<std::string>* log, const int* step) : log_(log), step_(step) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        log_->push_back(gameObject().name + "<" + other.gameObject().name + "@" +
                        std::to_string(*step_));
    }

private:
    std::vector<std::string>* log_;
    const int* step_;
};

struct Mover {
    GameObject* object;
    Collider2D* collider;
    Vec2 velocity;
};

// One scene, built from the seed, run for `steps` physics steps with the
// grid's cells of `cellSize`; the entries it raised.
std::vector<std::string> RunScene(unsigned seed, float cellSize, int steps) {
    Runtime rt({});
    Physics2D::Of(rt).cellSize = cellSize;
    std::vector<std::string> log;
    int step = 0;
    std::mt19937 random(seed);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    std::vector<Mover> movers;
    for (int i = 0; i < 60; ++i) {
        GameObject& o = rt.CreateObject("o" + std::to_string(i));
        o.transform().SetPosition({uniform(-12, 12), uniform(-12, 12), 0});
        const bool trigger = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        // Mostly about a cell; a few far larger, a few tiny.
        const int sizeKind = std::uniform_int_distribution<int>(0, 9)(random);
        const float size = sizeKind == 0   ? uniform(4, 9)
                           : sizeKind == 1 ? uniform(0.05f, 0.2f)
                                           : uniform(0.6f, 2);
        Collider2D* collider = nullptr;
        if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
            auto& c = o.AddComponent<CircleCollider2D>();
            c.radius = size / 2;
            collider = &c;
        } else {
            auto& c = o.AddComponent<BoxCollider2D>();
            c.size = {size, uniform(0.3f, 1.5f) * size};
            o.transform().SetEulerAngles({0, 0, uniform(0, 90)});
            collider = &c;
        }
        collider->isTrigger = trigger;
        // A second collider on some objects: an object's own colliders never meet.
        if (std::uniform_int_distribution<int>(0, 7)(random) == 0) {
            auto& extra = o.AddComponent<CircleCollider2D>();
            extra.radius = 0.5f;
            extra.isTrigger = !trigger;
        }
        o.AddComponent<SharedLog>(&log, &step);
        movers.push_back({&o, collider, {uniform(-0.4f, 0.4f), uniform(-0.4f, 0.4f)}});
    }
    for (step = 0; step < steps; ++step) {
        for (Mover& m : movers) {
            const Vec3 at = m.object->transform().position();
            m.object->transform().SetPosition({at.x + m.velocity.x, at.y + m.velocity.y, 0});
            // Now and then one leaves the world and comes back.
            const int roll = std::uniform_int_distribution<int>(0, 39)(random);
            if (roll == 0) {
                m.collider->SetEnabled(!m.collider->enabled());
            }
        }
        rt.Tick(0.02);
    }
    return log;
}

struct CellCase {
    const char* name;
    float cellSize;
};

class BroadPhaseCells : public testing::TestWithParam<CellCase> {};

TEST_P(BroadPhaseCells, RaiseWhatTheAllPairsSearchRaisesInItsOrder) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        const std::vector<std::string> allPairs = RunScene(seed, 1.0e6f, 60);
        const std::vector<std::string> grid = RunScene(seed, GetParam().cellSize, 60);
        ASSERT_FALSE(allPairs.empty()) << "seed " << seed;
        EXPECT_EQ(grid, allPairs) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BroadPhaseCells,
                         testing::Values(CellCase{"SmallerThanMostColliders", 0.3f},
                                         CellCase{"AMapCell", 1.68f},
                                         CellCase{"SeveralColliders", 5.0f},
                                         // Not a usable size: the step falls back to 1.
                                         CellCase{"Zero", 0.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A trigger far larger than a cell, over colliders in many of its cells,
// some of them negative: each pair is raised once on each side, and the
// pairs stay tracked while the overlap lasts.
TEST(BroadPhase, AWideTriggerMeetsEachColliderOnceAcrossItsCells) {
    Runtime rt({});
    Physics2D& world = Physics2D::Of(rt);
    world.cellSize = 1.0f;
    std::vector<std::string> log;
    int step = 0;
    GameObject& wide = rt.CreateObject("wide");
    auto& box = wide.AddComponent<BoxCollider2D>();
    box.size = {10, 10};
    box.isTrigger = true;
    wide.AddComponent<SharedLog>(&log, &step);
    for (int i = 0; i < 4; ++i) {
        GameObject& o = rt.CreateObject("s" + std::to_string(i));
        o.transform().SetPosition({-4.0f + 2.5f * static_cast<float>(i), -3.5f, 0});
        o.AddComponent<CircleCollider2D>().radius = 1.2f;
        o.AddComponent<SharedLog>(&log, &step);
    }
    rt.Tick(0.02);
    rt.Tick(0.02);
    const std::vector<std::string> want{"wide<s0@0", "s0<wide@0", "wide<s1@0", "s1<wide@0",
                                        "wide<s2@0", "s2<wide@0", "wide<s3@0", "s3<wide@0"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(world.trackedPairCount(), 4u);
}

}  // namespace
