#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dw {

// The dark layer around the hero that limits the view; the LargeSight relic
// widens it on staged maps.
class PlayerBlackOut : public engine::Component {
public:
    inline static engine::Ref<PlayerBlackOut> instance;

    // Scene data: a larger scale shows more of the map.
    engine::Ref<engine::GameObject> blackOutPanel;
    // The LargeSight relic level read at creation (0 in the endless mode).
    int lv = 0;

    // Scale (1 + 0.2 lv, 1 + 0.5 lv, 0).
    void SetBlackOut();

    void Awake() override;
};

}  // namespace dw
