#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace dw {

// The tap-to-start label's pulse: its alpha goes to 0.5 in 1 s and back to
// 1 in 0.9 s, without end.
class TapToStart : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void Awake() override;
};

}  // namespace dw
