/*
 * Runs particle effects on a simulated clock and checks when they count as playing, emitting or
 * stopped and how many particles live. An effect bursts when its object is enabled with
 * playOnAwake set or when Play is called, and one that does not loop stops by itself once its
 * particles are gone. The tests let time pass with RunSeconds, in amounts that put the checks
 * before or after the particles' deaths.
 */
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Runtime;
using engine::Vec3;

ParticleSystem& Effect(Runtime& rt, bool playOnAwake = true) {
    GameObject& o = rt.CreateObject("effect");
    // Switched off while the fields are set: on an active object, adding the component would
    // already enable it, before the values below are in place.
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnAwake = playOnAwake;
    ps.duration = 0.5f;
    ps.startLifetime = 0.5f;
    ps.burstCount = 6;
    o.SetActive(true);
    return ps;
}

TEST(ParticleSystem, PlaysOnEnableAndStopsByItselfWhenItsParticlesDie) {
    Runtime rt({});
    ParticleSystem& ps = Effect(rt);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 6);
    rt.RunSeconds(0.4);
    EXPECT_TRUE(ps.isPlaying());
    // 0.6 s in all, past both the 0.5 s duration and the 0.5 s lifetime.
    rt.RunSeconds(0.2);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, ParticlesCarryTheStartColourAndFadeOut) {
    Runtime rt({});
    GameObject& o = rt.CreateObject("effect");
    o.transform().SetPosition({3, 4, 0});
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.startColor = {1, 0.5f, 0, 0.8f};
    ps.startLifetime = 1;
    o.SetActive(true);
    ASSERT_GT(ps.particleCount(), 0);
    for (const auto& p : ps.particles()) {
        EXPECT_EQ(p.color, (Color{1, 0.5f, 0, 0.8f}));
        EXPECT_EQ(p.position, (Vec3{3, 4, 0}));
    }
    o.transform().SetPosition({0, 0, 0});
    rt.RunSeconds(0.5);
    for (const auto& p : ps.particles()) {
        // Half the lifetime of 1 s is gone, so alpha has faded from 0.8 to about 0.4.
        EXPECT_NEAR(p.color.a, 0.4f, 0.05f);
        EXPECT_GT(Vec3(p.position - Vec3{3, 4, 0}).Length(), 0.1f)
            << "thrown out from where they started, not following the object";
        EXPECT_LT(Vec3(p.position - Vec3{3, 4, 0}).Length(), 2.0f);
    }
}

TEST(ParticleSystem, WithoutPlayOnAwakeItWaitsForPlay) {
    Runtime rt({});
    ParticleSystem& ps = Effect(rt, false);
    EXPECT_TRUE(ps.isStopped());
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    rt.RunSeconds(0.2);
    const int count = ps.particleCount();
    ps.Play();  // already playing: no new burst, no restart
    EXPECT_EQ(ps.particleCount(), count);
    // Time ran on from the first Play, to about 0.2 s; a restart would have set it back to 0.
    EXPECT_GT(ps.time(), 0.1f);
}

TEST(ParticleSystem, StopLetsParticlesDieUnlessCleared) {
    Runtime rt({});
    ParticleSystem& ps = Effect(rt);
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "its particles are still alive";
    rt.RunSeconds(0.6);
    EXPECT_TRUE(ps.isStopped());

    ps.Play();
    // With true the fresh particles go at once instead of living out their time.
    ps.Stop(true);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, DeactivationClearsAndReactivationPlaysAgain) {
    Runtime rt({});
    ParticleSystem& ps = Effect(rt);
    rt.RunSeconds(0.2);
    ps.gameObject().SetActive(false);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();  // an inactive effect does not play
    EXPECT_TRUE(ps.isStopped());
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 6);
    EXPECT_FLOAT_EQ(ps.time(), 0);
}

TEST(ParticleSystem, ALoopingEffectBurstsEachCycleUntilStopped) {
    Runtime rt({});
    GameObject& o = rt.CreateObject("effect");
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.loop = true;
    ps.duration = 0.25f;
    ps.startLifetime = 0.4f;
    ps.burstCount = 4;
    o.SetActive(true);
    // Bursts fall at 0 and 0.25 s and particles live 0.4 s, so at 0.3 s the count is 4 + 4.
    rt.RunSeconds(0.3);
    EXPECT_EQ(ps.particleCount(), 8) << "the first burst is still alive beside the second";
    rt.RunSeconds(2);
    EXPECT_TRUE(ps.isPlaying());
    ps.Stop();
    // Longer than the 0.4 s a particle lives, so the last burst is gone by the end.
    rt.RunSeconds(0.5);
    EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleSystem, RunsOnScaledTimeUnlessToldOtherwise) {
    Runtime rt({});
    ParticleSystem& scaled = Effect(rt);
    ParticleSystem& unscaled = Effect(rt);
    unscaled.useUnscaledTime = true;
    // Scaled time stands still from here, so the 1 s below ages just the unscaled effect past its
    // 0.5 s.
    rt.clock().SetTimeScale(0);
    rt.RunSeconds(1);
    EXPECT_TRUE(scaled.isPlaying());
    EXPECT_TRUE(unscaled.isStopped());
}

// The pooled hit effect's wait: after each physics step, until stopped.
class HitEffect : public engine::Component {
public:
    bool returned = false;
    engine::Routine DoEffect() {
        auto* ps = GetComponent<ParticleSystem>();
        // The loop would end at once if the system were still stopped when the routine starts, so
        // the effect has to be playing by then; the test adds the particle system before
        // HitEffect.
        while (!ps->isStopped()) {
            co_await engine::WaitForFixedUpdate{};
        }
        returned = true;
    }
    void OnEnable() override { StartRoutine("DoEffect", DoEffect()); }
};

TEST(ParticleSystem, AnEffectCanWaitForItsParticlesToStop) {
    Runtime rt({});
    GameObject& o = rt.CreateObject("hit");
    o.SetActive(false);
    o.AddComponent<ParticleSystem>().startLifetime = 0.3f;
    auto& effect = o.AddComponent<HitEffect>();
    o.SetActive(true);
    rt.RunSeconds(0.3);
    EXPECT_FALSE(effect.returned);
    rt.RunSeconds(0.3);
    EXPECT_TRUE(effect.returned);
}

}  // namespace
