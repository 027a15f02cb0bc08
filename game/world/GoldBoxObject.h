#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/world/GameTag.h"
#include "game/world/UnitObject.h"

namespace dw {

class MapData;

// A locked box on a staged map that takes one gold key. Its health stays
// below 0, so no hit kills it: every hit reaches DoCounterAttack, which
// opens it when a key is left (the cell is saved as SoilEmpty and the hero
// walks in with his next step) or shows the no-key hint. It pays by the
// tuning value goldBoxSpawnRatio: gold, diamonds, jewels of the map's deepest
// band or a relic box.
class GoldBoxObject final : public UnitObject {
public:
    // Scene data: the parts that break apart when it opens (the last one
    // stays where it stood), and the hint shown while no key is left.
    std::vector<engine::Ref<engine::SpriteRenderer>> spList;
    engine::Ref<engine::GameObject> noGoldKeyEffect;

    // Gold of the gold outcome per stage number.
    static constexpr int kGoldPerStage = 1000;

    // The jewel kinds of the jewel outcome: those with a share above 0 in
    // the map's deepest band, each then equally likely whatever its share.
    static std::vector<GameTag::Jewerly> JewelKinds(const MapData& map);

    void Die() override {}
    void Init() override {}
    void InitOnce() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;

private:
    // Leaving the grid takes effect at the end of the frame; a second hit
    // in that frame (a pet's bullet) must not spend another key.
    bool opened_ = false;
};

}  // namespace dw
