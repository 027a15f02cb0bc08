#pragma once

#include "game/world/OreObject.h"

namespace dw {

// An ore vein of amethysts.
class AmethystOreObject final : public OreObject {
public:
    void DieInChild() override;
};

}  // namespace dw
