#pragma once

#include "engine/Template.h"
#include "game/services/Quellan/View/PerPictureGenerator.h"

namespace dw::Quellan::View {

// Makes the carousel's slides, one per picture.
class SlideViewGenerator : public PerPictureGenerator {
public:
    engine::Template prefabSlideView;

protected:
    const engine::Template& Prefab() const override { return prefabSlideView; }
};

}  // namespace dw::Quellan::View
