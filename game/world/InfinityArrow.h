#pragma once

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace dw {

// The arrow beside the endless scene's next skill: bobs down to anchored y
// -1030 and back, half a second each way, for as long as it exists.
class InfinityArrow : public engine::Component {
public:
    static constexpr float kLowY = -1030;
    static constexpr float kHalfSeconds = 0.5f;

    engine::Ref<engine::RectTransform> rt;

    void Awake() override;
};

}  // namespace dw
