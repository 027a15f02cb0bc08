/*
 * Moves a body by its velocities in a physics step, and has it join or leave the physics world as
 * the component is enabled or disabled.
 */
#include "engine/Rigidbody2D.h"

#include "engine/Physics2D.h"
#include "engine/Runtime.h"

namespace engine {

void Rigidbody2D::SetSimulated(bool value) {
    if (simulated_ == value) {
        return;
    }
    simulated_ = value;
    if (joined_) {
        if (Physics2D* world = runtime().GetSystem<Physics2D>()) {
            world->SimulatedChanged(*this);
        }
    }
}

void Rigidbody2D::Integrate(Vec2 gravity, float dt) {
    if (!simulated_ || bodyType == RigidbodyType2D::Static) {
        return;
    }
    if (bodyType == RigidbodyType2D::Dynamic) {
        // Velocity changes before the position does, so this step's gravity counts at once: from
        // rest, with gravity -10, scale 1 and dt 0.02, velocity becomes -0.2 and the body moves
        // -0.004.
        velocity = velocity + gravity * (gravityScale * dt);
    }
    Transform& t = transform();
    const Vec3 p = t.position();
    t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    if (angularVelocity != 0) {
        Vec3 e = t.eulerAngles();
        e.z += angularVelocity * dt;
        t.SetEulerAngles(e);
    }
}

void Rigidbody2D::OnEnable() {
    Physics2D::Of(runtime()).Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (Physics2D* world = runtime().GetSystem<Physics2D>()) {
        world->Unregister(*this);
    }
}

}  // namespace engine
