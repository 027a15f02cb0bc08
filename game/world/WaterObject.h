#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/world/UnitObject.h"

namespace dw {

// A spring of water on a staged map. The hero drinks it with a hit and
// stays on his cell: it heals him, goes dry and silent, and its cell becomes
// EmptyWater (saved), so the next step walks onto it.
class WaterObject final : public UnitObject {
public:
    // The water picture (scene data), hidden once the spring is drunk.
    engine::Ref<engine::GameObject> hpWater;
    bool isDestroyed = false;

    // What a spring heals: 30 % of the hero's full health, plus the
    // WaterSpring relic's share of that when it is held.
    static float HealAmount(float heroFullHp);
    // The wave sound of a full spring, every 1 to 2 s while it is active.
    static engine::Routine DoWaterWaveSound(engine::Component& owner);

    void Die() override {}
    void Init() override;
    void InitOnce() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    // Leaving the activity window silences the spring until it returns.
    void OnDisable() override { StopRoutine("DoWaterWaveSound"); }
};

}  // namespace dw
