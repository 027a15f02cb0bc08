#pragma once

#include "game/world/OreObject.h"

namespace dw {

// An ore vein of sapphires.
class SapphireOreObject final : public OreObject {
public:
    void DieInChild() override;
};

}  // namespace dw
