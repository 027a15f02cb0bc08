#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ShellSetup.h"
#include "engine/Animator.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "game/shell/Camel.h"
#include "game/shell/Cloud.h"

namespace {

using dw::Cloud;

struct Sky {
    explicit Sky(std::uint64_t seed) : rt({.seed = seed}) {
        rt.BeginBuild();
        engine::GameObject& holder = rt.CreateObject("Clouds");
        clouds = &holder.AddComponent<Cloud>();
        clouds->cloudSprites = {"Cloud1", "Cloud2"};
        for (int i = 0; i < 7; ++i) {
            auto& sr = rt.CreateObject("Cloud" + std::to_string(i), &holder.transform())
                           .AddComponent<engine::SpriteRenderer>();
            clouds->cloudSrs.push_back(sr.RefTo(&sr));
            renderers.push_back(&sr);
        }
        rt.EndBuild();
    }
    int Crossing() const {
        int n = 0;
        for (auto* sr : renderers) {
            n += sr->gameObject().activeSelf() ? 1 : 0;
        }
        return n;
    }
    engine::Runtime rt;
    Cloud* clouds = nullptr;
    std::vector<engine::SpriteRenderer*> renderers;
};

TEST(Cloud, StartUpCloudsAreAlreadyPartWayAcrossAndMoveSlowerThanNewOnes) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Sky sky(seed);
        EXPECT_GE(sky.Crossing(), 1);
        EXPECT_LE(sky.Crossing(), 5);
        for (auto* sr : sky.renderers) {
            if (!sr->gameObject().activeSelf()) {
                continue;
            }
            const engine::Vec3 at = sr->transform().position();
            EXPECT_GE(at.x, -7.5f);
            EXPECT_LE(at.x, -1.5f);
            EXPECT_GE(at.y, Cloud::minSpawnYPos);
            EXPECT_LE(at.y, Cloud::maxSpawnYPos);
            EXPECT_FALSE(sr->sprite().empty());
        }
    }
}

TEST(Cloud, ACrossingEndsAtTheRightEdgeWithinItsDuration) {
    Sky sky(7);
    engine::SpriteRenderer* first = nullptr;
    for (auto* sr : sky.renderers) {
        if (sr->gameObject().activeSelf()) {
            first = sr;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    // Script every later draw so no new launch reuses the cloud.
    const std::vector<double> longPauses(50, Cloud::maxSpawnTime);
    sky.rt.random().Script(longPauses);
    float lastX = first->transform().position().x;
    double seconds = 0;
    while (first->gameObject().activeSelf() && seconds < Cloud::maxMoveSec + 1) {
        sky.rt.RunSeconds(1);
        seconds += 1;
        if (first->gameObject().activeSelf()) {
            EXPECT_GE(first->transform().position().x, lastX);
            lastX = first->transform().position().x;
        }
    }
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_GE(seconds, Cloud::minMoveSec);
    EXPECT_FLOAT_EQ(first->transform().position().x, Cloud::disspawnXPos);
}

TEST(Cloud, LaunchAttemptsWaitTheirPauseAndSkipABusyCloud) {
    // Draw order: five start-up attempts (index, and for a free cloud its
    // picture, offset, height and duration), then each pass of the launch
    // routine: pause, index, picture, height, duration.
    Sky sky(1);
    sky.rt.random().ClearScript();
    const int busy = sky.Crossing();
    // Find one crossing and one free cloud.
    int crossing = -1, free = -1;
    for (int i = 0; i < 7; ++i) {
        (sky.renderers[static_cast<std::size_t>(i)]->gameObject().activeSelf() ? crossing : free) =
            i;
    }
    ASSERT_GE(crossing, 0);
    ASSERT_GE(free, 0);
    // The routine's first pause was drawn at start-up; after it, a busy
    // index skips the pass, then a 1 s pause and a free index launch.
    // The last pause keeps any further attempt beyond the test's end.
    const double draws[] = {
        static_cast<double>(crossing), 1, static_cast<double>(free), 0, 5, 45, Cloud::maxSpawnTime};
    sky.rt.random().Script(draws);
    sky.rt.RunSeconds(Cloud::maxSpawnTime + 1.5);
    EXPECT_EQ(sky.Crossing(), busy + 1);
    const engine::SpriteRenderer& launched = *sky.renderers[static_cast<std::size_t>(free)];
    EXPECT_GT(launched.transform().position().x, Cloud::spawnXPos);
    EXPECT_FLOAT_EQ(launched.transform().position().y, 5);
    EXPECT_EQ(launched.sprite(), "Cloud1");
}

struct Pasture {
    Pasture() {
        dw::InstallShell(rt);
        rt.BeginBuild();
        engine::GameObject& o = rt.CreateObject("Camel");
        animator = &o.AddComponent<engine::Animator>("Camel");
        camel = &o.AddComponent<dw::Camel>();
        camel->aniamtor = animator->RefTo(animator);
        rt.EndBuild();
    }
    engine::Runtime rt{{}};
    engine::Animator* animator = nullptr;
    dw::Camel* camel = nullptr;
};

TEST(Camel, EatsEveryTenSecondsAndIdlesWhenTheMealEnds) {
    Pasture p;
    p.rt.RunFrames(1);
    EXPECT_FLOAT_EQ(p.camel->waitTime, 10);
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
    p.rt.RunSeconds(9.9);
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
    p.rt.RunSeconds(0.2);
    EXPECT_EQ(p.animator->currentStateName(), "Eating");
    p.rt.RunSeconds(3.1);  // the clip's closing event calls FinishEating
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
    p.rt.RunSeconds(7);  // 20.2 s in: the second meal
    EXPECT_EQ(p.animator->currentStateName(), "Eating");
}

}  // namespace
