#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A body moved by the physics step. While simulated, a dynamic body falls
// with the world's gravity (times gravityScale) and a kinematic one moves
// by its velocity only; both turn by the angular velocity. A body that is
// not simulated stays put and takes the colliders of its object out of the
// physics world. Bodies do not collide with anything.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    // World units per second.
    Vec2 velocity;
    // Degrees per second, anticlockwise.
    float angularVelocity = 0;

    bool simulated() const { return simulated_; }
    // Switching simulation off stops the body where it is; its velocity is
    // kept for when it is switched on again.
    void SetSimulated(bool value);

    // One step of dt seconds (called by the physics world).
    void Integrate(Vec2 gravity, float dt);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2D;
    bool simulated_ = true;
    bool joined_ = false;
    // When the body joined its world: the order bodies are moved in.
    std::uint64_t joinOrder_ = 0;
};

}  // namespace engine
