#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dw {

// The body language of a walking monster's strike, driven by the events of
// its attack states: it draws back along the line of the strike for the
// wind-up, lunges as the blow lands and settles again, so a hero can read
// the blow coming. Only the parts' holder moves; the unit stays on its cell.
class WalkerPose : public engine::Component {
public:
    // Scene data: the holder of the body parts, a child of the unit, and the
    // unit's animator (whose state names the strike's side).
    engine::Ref<engine::GameObject> art;
    engine::Ref<engine::Animator> animator;
    // Seconds the draw-back takes: the strike's time up to its blow.
    float windUpSeconds = 0.5f;

    // World units of the draw-back and of the lunge beyond the rest pose.
    static constexpr float kDrawBack = 0.18f;
    static constexpr float kLunge = 0.32f;
    static constexpr float kLungeSeconds = 0.08f;
    static constexpr float kRecoverSeconds = 0.2f;

    void WindUp();
    void Lunge();
    void Recover();

    // A walker leaving the window mid-strike comes back at rest.
    void OnDisable() override;

private:
    // The strike's direction in the unit's own axes: sideways strikes go
    // the way the walker faces (left at scale 1), the others up or down.
    engine::Vec3 StrikeAxis() const;
    void PoseTo(float along, float seconds);
};

}  // namespace dw
