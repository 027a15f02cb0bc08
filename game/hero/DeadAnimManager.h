#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// The break-apart death of a dying monster or a broken box: its sprite parts
// come loose, tumble under the physics world's gravity, then fade and are
// destroyed. The routine runs here, on the scene's manager, so it outlives
// the unit whose parts it moves.
class DeadAnimManager : public engine::Component {
public:
    inline static engine::Ref<DeadAnimManager> instance;

    // Seconds the loose parts tumble before they fade, and the fade itself.
    static constexpr float kTumbleSeconds = 2;
    static constexpr float kFadeSeconds = 0.3f;

    // Every part is detached where it stands; all but the last get their body
    // simulated and their circle collider enabled (the last one stays put).
    // A part without a body or collider is still detached, faded and
    // destroyed. The parts are destroyed, never pooled.
    void DoAnim(std::vector<engine::Ref<engine::SpriteRenderer>> bodyParts);
    engine::Routine RunAnim(std::vector<engine::Ref<engine::SpriteRenderer>> bodyParts);

    void Awake() override;
};

}  // namespace dw
