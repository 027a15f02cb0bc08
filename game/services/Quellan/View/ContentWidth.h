#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/services/Quellan/View/ViewLifeCycle.h"

namespace engine {
class RectTransform;
}

namespace dw::Quellan::View {

// Sizes the carousel's scrolled content to hold every slide.
class ContentWidth : public engine::Component {
public:
    engine::Ref<engine::RectTransform> thisTrans;
    engine::Ref<ViewLifeCycle> viewLifeCycle;

    void Awake() override;
    static int Width(int count) { return count * 1200 + 50; }

private:
    int subscription_ = 0;
};

}  // namespace dw::Quellan::View
