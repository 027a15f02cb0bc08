/*
 * Switches its own object on or off once, at Start, by the region check, and passes showPrivacy on
 * to CrossPromotion.
 */
#include "game/services/PrivacyButton.h"

#include "engine/GameObject.h"
#include "game/services/Quellan/CrossPromotion.h"

namespace dw {

void PrivacyButton::Start() {
    gameObject().SetActive(Quellan::CrossPromotion::IsEURegion());
}

void PrivacyButton::showPrivacy() {
    Quellan::CrossPromotion::showPrivacyWindow(false);
}

}  // namespace dw
