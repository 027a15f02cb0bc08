#pragma once

#include "engine/Math.h"
#include "game/services/Quellan/View/View.h"

namespace dw::Quellan::View {

// A view that takes one of two placements (position and size) by the
// screen's orientation: at its first frame, and at each enabling when
// respondOnEnable is set.
class ResponsiveView : public View {
public:
    engine::Vec2 verticalInitPos{};
    engine::Vec2 verticalInitSize{100, 100};
    engine::Vec2 horizontalInitPos{};
    engine::Vec2 horizontalInitSize{100, 100};
    bool respondOnEnable = false;

    void Start() override;
    void onEnableView() override;
    void respond();
};

}  // namespace dw::Quellan::View
