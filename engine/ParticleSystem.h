#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A placeholder particle effect: each cycle of `duration` seconds starts
// with a burst of `burstCount` particles thrown out of the object's
// position in even directions (with a little jitter); each lives
// `startLifetime` seconds and fades out. Particles live in world space, so
// moving the object afterwards leaves them where they were thrown. The
// renderer draws particles() as they stand.
//
// States: stopped (nothing emitting, no particle alive) or playing. Play on
// a stopped system restarts it; Play on a playing one does nothing. Stop
// ends emission and the system counts as playing until its last particle
// dies, unless asked to clear. A non-looping system stops by itself once
// its cycle is over and its particles are gone. Deactivating the object
// stops and clears it; with playOnAwake every activation plays it again.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;  // world units per second
        Color color;    // the start colour, its alpha faded over the life
        float size = 0;
        float age = 0;       // seconds
        float lifetime = 0;  // seconds
        float startAlpha = 1;
    };

    bool playOnAwake = true;
    bool loop = false;
    float duration = 0.5f;
    int burstCount = 8;
    float startLifetime = 0.5f;
    float startSpeed = 2;
    float startSize = 0.15f;
    // Applies to particles emitted after it is set.
    Color startColor = Color::white();
    // Times 9.81 world units per second squared, downwards.
    float gravityModifier = 0;
    bool useUnscaledTime = false;
    // Where the renderer draws the particles.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }

    bool isPlaying() const { return !isStopped(); }
    bool isStopped() const { return !emitting_ && particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    std::span<const Particle> particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Advances the effect by dt seconds (the frame update does this).
    void Simulate(float dt);

    // Makes room for one burst before the first frame, so the frame that
    // plays it does not grow the particle list step by step.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Burst();
    float NextUnit();  // [0, 1)

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    // A private jitter source: effects must not shift the game's random draws.
    std::uint32_t jitter_ = 0;
};

}  // namespace engine
