/*
 * Simulates a particle effect made of bursts. Play starts the cycle clock and throws the first
 * burst; Update then feeds scaled or unscaled frame time to Simulate, which ages, moves and
 * removes particles and, while emitting, advances the clock and bursts again if looping. Particles
 * already thrown live on after emission ends, unless they are cleared.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// A looping cycle shorter than this would burst every frame.
constexpr float kShortestLoop = 0.05f;
constexpr float kTwoPi = 6.283185307179586f;

}  // namespace

void ParticleSystem::Play() {
    if (!isActiveAndEnabled() || emitting_) {
        return;
    }
    if (jitter_ == 0) {
        // Seeded once, so a replay continues the same sequence. The low bit is forced on because
        // xorshift never leaves a zero state.
        jitter_ = static_cast<std::uint32_t>(gameObject().sequence() * 2654435761u) | 1u;
    }
    emitting_ = true;
    time_ = 0;
    Burst();
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    time_ = 0;
    if (clear) {
        particles_.clear();
    }
}

void ParticleSystem::Start() {
    particles_.reserve(static_cast<std::size_t>(std::max(burstCount, 0)));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop(true);
}

void ParticleSystem::Update() {
    const FrameClock& clock = runtime().clock();
    Simulate(static_cast<float>(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()));
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) {
        return;
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
        // Computed from startAlpha so the fade does not compound: 0.8 at age 0.25 of 0.5 gives
        // 0.4.
        p.color.a = p.startAlpha * std::max(0.0f, 1 - p.age / p.lifetime);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) {
        return;
    }
    time_ += dt;
    if (!loop) {
        if (time_ >= duration) {
            emitting_ = false;
            time_ = 0;
        }
        return;
    }
    const float cycle = std::max(duration, kShortestLoop);
    // A long step may cross several cycles: with a cycle of 0.5 and time_ at 1.2, two bursts fire
    // and 0.2 carries over.
    while (time_ >= cycle) {
        time_ -= cycle;
        Burst();
    }
}

void ParticleSystem::Burst() {
    if (burstCount <= 0 || startLifetime <= 0) {
        return;
    }
    const Vec3 origin = transform().position();
    // Grown once per burst at most, not once per doubling.
    if (const std::size_t needed = particles_.size() + static_cast<std::size_t>(burstCount);
        needed > particles_.capacity()) {
        particles_.reserve(std::max(needed, 2 * particles_.capacity()));
    }
    for (int i = 0; i < burstCount; ++i) {
        // Jitter covers half a slice, so directions keep their order: 8 particles sit 45 degrees
        // apart, each shifted by less than 22.5.
        const float angle =
            kTwoPi * (static_cast<float>(i) + NextUnit() * 0.5f) / static_cast<float>(burstCount);
        const float speed = startSpeed * (0.75f + 0.5f * NextUnit());
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.color = startColor;
        p.startAlpha = startColor.a;
        p.size = startSize;
        p.lifetime = startLifetime;
        particles_.push_back(p);
    }
}

float ParticleSystem::NextUnit() {
    // xorshift32
    jitter_ ^= jitter_ << 13;
    jitter_ ^= jitter_ >> 17;
    jitter_ ^= jitter_ << 5;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(jitter_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace engine
