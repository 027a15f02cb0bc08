#pragma once

#include "game/monsters/BossObstacle.h"

namespace dw {

// The meteor: waits out of sight high above its target during the warning,
// then falls onto it in two seconds, silently until it lands.
class BossMeteor final : public BossObstacle {
protected:
    bool ShowsBodyWhileWarning() const override { return false; }
    void Move() override;
    void ShakeOnImpact() override;
    void PlayImpactSound() override;
};

}  // namespace dw
