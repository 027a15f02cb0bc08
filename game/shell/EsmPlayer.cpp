/*
 * Each public method pairs one clip with a volume and goes through PlayAtCamera, which holds the
 * single mute check.
 */
#include "game/shell/EsmPlayer.h"

#include "engine/Singleton.h"
#include "game/shell/SoundPoint.h"

namespace dw {

void EsmPlayer::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // Taken even when another player already holds the instance, so a second copy still works if
    // called directly.
    thisPlayer = gameObject().ref();
}

void EsmPlayer::PlayAtCamera(const std::string& clip, float volume) const {
    const engine::GameObject* self = thisPlayer.Get();
    // The sound is played by SoundPoint rather than by this object, so deactivating the object
    // would not silence it without this test. An inactive parent mutes it too.
    if (!self || !self->activeInHierarchy()) {
        return;
    }
    SoundPoint::PlayAtCamera(clip, volume);
}

void EsmPlayer::buttonClick() {
    PlayAtCamera(buttonClickSound, 1);
}
void EsmPlayer::LockedButtonClick() {
    PlayAtCamera(LockedButtonClickSound, 1);
}
void EsmPlayer::UpgradeSuccessButtonClick() {
    PlayAtCamera(upgradeSuccessButtonClickSound, 1);
}
void EsmPlayer::UpgradeFailButtonClick() {
    PlayAtCamera(upgradeFailButtonClickSound, 1);
}
void EsmPlayer::GotchaResult() {
    PlayAtCamera(GotchaResultSound, 0.3f);
}
void EsmPlayer::GotchaBoxShakeSound() {
    PlayAtCamera(gotchaBoxShakeSound, 1);
}
void EsmPlayer::DoSwayFlyingSound() {
    PlayAtCamera(swagFlyingSound, 1);
}
void EsmPlayer::DoPopUpSound() {
    PlayAtCamera(popUpSound, 1);
}
void EsmPlayer::DoPopUpXSound() {
    PlayAtCamera(popUpXSound, 1);
}

}  // namespace dw
