#pragma once

#include "engine/Template.h"
#include "game/services/Quellan/View/PerPictureGenerator.h"

namespace dw::Quellan::View {

// Makes the carousel's navigation dots, one per picture.
class NavigationGenerator : public PerPictureGenerator {
public:
    engine::Template prefabDot;

protected:
    const engine::Template& Prefab() const override { return prefabDot; }
};

}  // namespace dw::Quellan::View
