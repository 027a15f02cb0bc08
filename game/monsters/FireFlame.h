#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

namespace dw {

// The look of a fire shooter's flames: each time the flame object is shown
// it burns for one burst and then goes out by itself, since the shooter
// never hides it at the end of a burst.
class FireFlame : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sr;
    float burnSeconds = 3.0f;

    void OnEnable() override;

private:
    engine::Routine Burn();
};

}  // namespace dw
