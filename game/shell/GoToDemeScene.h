#pragma once

#include <string_view>

#include "engine/Component.h"

namespace dw {

// Loads the demonstration scene by name at its first frame, replacing the
// current scene.
class GoToDemeScene : public engine::Component {
public:
    static constexpr std::string_view kDemoScene = "DemoScene";

    void Start() override;
};

}  // namespace dw
