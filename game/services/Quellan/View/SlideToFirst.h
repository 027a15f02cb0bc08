#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ScrollView;
}

namespace dw::Quellan {
class CrossPromotion;
}

namespace dw::Quellan::View {

// Each time the promotion shows, the carousel starts on its first picture:
// the scroll view goes to its left end.
class SlideToFirst : public engine::Component {
public:
    engine::Ref<CrossPromotion> crossPromotion;
    engine::Ref<engine::ScrollView> scrollRect;

    void Awake() override;
};

}  // namespace dw::Quellan::View
