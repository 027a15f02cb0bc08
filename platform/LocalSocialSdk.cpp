/*
 * Logs the social SDK calls and runs the callbacks at once, inside Init and SimulateHide.
 */
#include "platform/LocalSocialSdk.h"

namespace platform {

void LocalSocialSdk::Init(std::function<void()> onInitialized,
                          std::function<void(bool isGameShown)> onHide) {
    // Set before onInitialized runs, so that callback can ask IsInitialized. It runs after a
    // failed start too, and then finds false.
    initialized_ = !failInit;
    onHide_ = std::move(onHide);
    log_.Append({{"sdk", "social"}, {"call", "init"}, {"initialized", initialized_}});
    if (onInitialized) {
        onInitialized();
    }
}

void LocalSocialSdk::ActivateApp() {
    ++activations_;
    log_.Append({{"sdk", "social"}, {"call", "activateApp"}});
}

void LocalSocialSdk::SimulateHide(bool isGameShown) {
    log_.Append({{"sdk", "social"}, {"call", "hide"}, {"isGameShown", isGameShown}});
    if (onHide_) {
        onHide_(isGameShown);
    }
}

}  // namespace platform
