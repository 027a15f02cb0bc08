#pragma once

#include "game/world/OreObject.h"

namespace dw {

// An ore vein of emeralds.
class EmeraldOreObject final : public OreObject {
public:
    void DieInChild() override;
};

}  // namespace dw
