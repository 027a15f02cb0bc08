#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/world/UnitObject.h"

namespace dw {

// A spring drunk in an earlier run, as a later load of the map brings it
// back: each load draws whether it has filled again (half of the time). A
// filled one heals like a spring but its cell is already EmptyWater; a dry
// one carries the tag "Empty" and is walked onto.
class EmptyWaterObject final : public UnitObject {
public:
    enum class Type : std::int32_t { Empty = 0, Filled = 1 };

    // The water picture (scene data), shown while filled.
    engine::Ref<engine::GameObject> hpWater;
    Type type = Type::Empty;

    // The fill draw of this load.
    void SetImage() override;
    void Die() override {}
    void Init() override;
    void InitOnce() override;
    void DoCounterAttack(float damage, bool isCritical, bool isSubHit, bool isInstantKill) override;
    void OnDisable() override { StopRoutine("DoWaterWaveSound"); }

private:
    void Dry();
};

}  // namespace dw
