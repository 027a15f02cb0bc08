#pragma once

#include "game/world/OreObject.h"

namespace dw {

// An ore vein of rubys.
class RubyOreObject final : public OreObject {
public:
    void DieInChild() override;
};

}  // namespace dw
