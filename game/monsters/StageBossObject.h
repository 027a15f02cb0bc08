#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/monsters/HeavyGuardObject.h"
#include "game/world/GameTag.h"

namespace dw {

// The bosses of the five stages: grown from the boss tables, and breathing
// for as long as they are active.
class StageBossObject : public HeavyGuardObject {
public:
    void InitOnce() override;
    void Init() override;

    static constexpr const char* kBreathRoutine = "DoBreath";
    // The breath, at once and then every 5 to 8 s while active.
    engine::Routine DoBreath();

protected:
    StageBossObject(GameTag::UnitType kind, engine::Vec2 offset, Sound attackSound = nullptr);
};

}  // namespace dw
