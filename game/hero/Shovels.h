#pragma once

#include <array>

#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "game/world/GameTag.h"
#include "game/world/Matrix.h"
#include "game/world/Position.h"

namespace dw {

// The hero's dig on soil, ore, items and blocks.
class Shovels : public Matrix {
public:
    inline static engine::Ref<Shovels> instance;

    // Scene data: the dig particles, one per GameTag::Direction value.
    std::array<engine::Ref<engine::ParticleSystem>, 8> digEffects;

    // True when the occupant broke.
    bool Dig(GameTag::Direction dir, Position targetPosition);

    void Awake() override;
};

}  // namespace dw
