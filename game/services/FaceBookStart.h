#pragma once

#include "engine/Component.h"
#include "engine/SocialSdk.h"

namespace dw {

// Starts the social service when created and reports the app activation.
// Keeps its object across scene loads; it has no duplicate test. While the
// service shows its own screen over the game, game time stands still.
class FaceBookStart : public engine::Component {
public:
    // The social service; when the scene sets none, the runtime's one.
    engine::SocialSdk* social = nullptr;

    // The service finished initialising.
    void InitCallback();
    // The service hid the game (false) or gave it back (true).
    void OnGameShownOrHidden(bool isGameShown);

    void Awake() override;

private:
    engine::SocialSdk* Sdk();
};

}  // namespace dw
