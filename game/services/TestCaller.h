#pragma once

#include <string_view>

#include "engine/Component.h"

namespace dw {

// Drives the maker library's start-up calls when the test scene starts (the
// promotion and the force-update check queued for the data-loaded event,
// then the privacy popup as on the first screen); no game code calls it.
// Its privacy window and scene changes are for the test scene's buttons.
class TestCaller : public engine::Component {
public:
    static constexpr std::string_view kDemoScene = "DemoScene";
    // The staged game scene, by the name this game registers it under.
    static constexpr std::string_view kGameScene = "Game";

    // Opens the privacy popup even when the answer was saved before.
    void showGDPRWindow();
    void goToDemoScene();
    void goToGameScene();

    void Start() override;
};

}  // namespace dw
