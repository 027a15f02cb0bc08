#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/WorldText.h"

namespace dw {

// The hint over a gold box hit without a key: the label grows in, types the
// localised message, and the hint object (this object's parent, which the
// gold box activates) hides after waitTime. Plays each time it is enabled.
class NoGoldKeyEffect : public engine::Component {
public:
    engine::Ref<engine::WorldText> infoText;
    float waitTime = 2.5f;
    // Made from waitTime when the component is created and reused by every
    // showing.
    engine::WaitForSeconds wait{2.5};

    void ShowInfo();
    engine::Routine Wait();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace dw
