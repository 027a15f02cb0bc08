#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// A warning visual of the volleys that fades from opaque white to clear in
// 1 s each time its object is shown.
class BossPatternWarningEffect : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sr;

    void DoAnim();

    void OnEnable() override;
};

}  // namespace dw
