#pragma once

#include <span>
#include <vector>

#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/world/UnitObject.h"

namespace dw {

// A box on a staged map. It opens at its first hit of any strength: its
// parts break apart, it leaves the grid (the cell is saved as SoilEmpty, so
// the hero steps in at once) and it pays gold, diamonds or jewels by the
// tuning value boxSpawnRatio.
class BoxObject final : public UnitObject {
public:
    // Scene data: the parts that break apart when it opens; the last one
    // stays where it stood.
    std::vector<engine::Ref<engine::SpriteRenderer>> spList;

    // The outcome for a draw r in [0, 100]: the index of the first entry at
    // which r is at most the running sum of the entries, or 0 (the gold
    // outcome of both box kinds) when the entries add up to less than r.
    static int PickOutcome(std::span<const float> ratios, float r);
    // Draws r and picks the outcome.
    static int DrawOutcome(std::span<const float> ratios);

    void Die() override;
    void Init() override {}
    void InitOnce() override;
    void DoCounterAttack(float, bool, bool, bool) override {}
};

}  // namespace dw
