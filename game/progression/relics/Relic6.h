#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 6, Critical: effectValue is the critical chance; capped at 10.
class Relic6 final : public Relic {
public:
    Relic6();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
