#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 5, Evasion: effectValue is the hero's evasion chance.
class Relic5 final : public Relic {
public:
    Relic5();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
