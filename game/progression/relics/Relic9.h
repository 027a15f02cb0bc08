#pragma once

#include "game/progression/Relic.h"

namespace dw {

// Relic 9, LargeSight: the level widens the hero's sight on the staged maps; capped at 3.
class Relic9 final : public Relic {
public:
    Relic9();

    bool Upgrade() override;
    void Init() override;
    void SetData() override;
};

}  // namespace dw
