#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dw {

// Keeps the camera on the hero after every frame's updates: both axes on a
// staged map, only the vertical one in the endless mode.
class CamMover : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> playerTr;

    void LateUpdate() override;
};

}  // namespace dw
