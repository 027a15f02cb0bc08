#include "game/services/TestCaller.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/services/Quellan/CrossPromotion.h"

namespace dw {

void TestCaller::Start() {
    Quellan::CrossPromotion::addShowAdsToQueue();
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
