/*
 * Queues the library's start-up work before opening the privacy window, since closing that window
 * starts the library.
 */
#include "game/services/CPInitializer.h"

#include "game/services/AdManager.h"
#include "game/services/Quellan/CrossPromotion.h"

namespace dw {

void CPInitializer::Start() {
    using Quellan::CrossPromotion;
    CrossPromotion::addCheckForceUpdateToQueue();
    if (!AdManager::IsNoAds()) {
        CrossPromotion::addShowAdsToQueue();
    }
    CrossPromotion::showPrivacyWindow(true);
}

}  // namespace dw
