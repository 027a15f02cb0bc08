#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dw {

// Keeps the invincibility effect on the hero: after every other per-frame
// update it moves its object to the hero's position.
class BluePotionEffect : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> playerTr;

    void LateUpdate() override;
};

}  // namespace dw
