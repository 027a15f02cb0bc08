#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 8, HealPet: owning it shows the heal pet, which heals effectValue per cent of full health;
// capped at 20.
class Relic8 final : public Relic {
public:
    Relic8();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
