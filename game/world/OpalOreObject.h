#pragma once

#include "game/world/OreObject.h"

namespace dw {

// An ore vein of opals.
class OpalOreObject final : public OreObject {
public:
    void DieInChild() override;
};

}  // namespace dw
