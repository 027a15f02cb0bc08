#pragma once

#include "game/monsters/BossObstacle.h"

namespace dw {

// The fire ball: hangs visible at its start near the boss during the
// warning, then flies onto its target in half a second.
class BossBall final : public BossObstacle {
protected:
    bool ShowsBodyWhileWarning() const override { return true; }
    void Move() override;
    void ShakeOnImpact() override;
    void PlayImpactSound() override;
};

}  // namespace dw
