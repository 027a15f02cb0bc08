#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/services/Quellan/Event/QuellanTracker.h"

namespace dw {

// Reports one tracking event when the test scene starts: the one its
// tracker's type and code name (both set in the scene).
class TestEventCaller : public engine::Component {
public:
    engine::Ref<Quellan::Event::QuellanTracker> tracker;

    void Start() override;
};

}  // namespace dw
