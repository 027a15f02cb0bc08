#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dw {

// The lobby's effect sounds, one operation per sound, each heard once at
// the main camera. Muting effects deactivates this player's own object,
// which silences every operation.
class EsmPlayer : public engine::Component {
public:
    // The first player created wins; a second one in the same scene is
    // neither registered nor destroyed.
    inline static engine::Ref<EsmPlayer> instance;

    // Clip names (scene data).
    std::string buttonClickSound;
    std::string LockedButtonClickSound;
    std::string upgradeSuccessButtonClickSound;
    std::string upgradeFailButtonClickSound;
    std::string GotchaResultSound;
    std::string gotchaBoxShakeSound;
    std::string swagFlyingSound;
    std::string popUpSound;
    std::string popUpXSound;

    // This player's own object, taken when it is created.
    engine::Ref<engine::GameObject> thisPlayer;

    void buttonClick();
    void LockedButtonClick();
    void UpgradeSuccessButtonClick();
    void UpgradeFailButtonClick();
    void GotchaResult();  // volume 0.3
    void GotchaBoxShakeSound();
    void DoSwayFlyingSound();
    void DoPopUpSound();
    void DoPopUpXSound();

    void Awake() override;

private:
    void PlayAtCamera(const std::string& clip, float volume) const;
};

}  // namespace dw
