/*
 * Replays the start-up sequence in Start, queueing the ads before the update check and then
 * requesting the privacy window. The remaining methods are independent actions, and a scene that
 * cannot be loaded only leaves an error in the log.
 */
#include "game/services/TestCaller.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/CrossPromotion.h"

namespace dw {

void TestCaller::Start() {
    using Quellan::CrossPromotion;
    CrossPromotion::addShowAdsToQueue();
    CrossPromotion::addCheckForceUpdateToQueue();
    CrossPromotion::showPrivacyWindow(true);
}

void TestCaller::showGDPRWindow() {
    Quellan::CrossPromotion::showPrivacyWindow(false);
}

void TestCaller::goToDemoScene() {
    if (!runtime().LoadScene(kDemoScene)) {
        engine::Log::Error("test", "no scene named DemoScene");
    }
}

void TestCaller::goToGameScene() {
    if (!runtime().LoadScene(kGameScene)) {
        engine::Log::Error("test", "no staged game scene");
    }
}

}  // namespace dw
