#pragma once

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// The rising notice that no rewarded video is ready. A pooled copy rises
// from the centre each time it is enabled and goes back to its pool
// ("NoAdsInfo") when the rise ends.
class NoAdsInfoText : public engine::Component {
public:
    // Scene data: the label and its rectangle.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> tr;
    float endPosY = 1;

    static constexpr float kRiseSeconds = 1;

    void OnEnable() override;
};

}  // namespace dw
