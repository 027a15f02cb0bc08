/*
 * Brings up the social service from Awake, activating the app at once when the service is already
 * initialised and otherwise from InitCallback after Init.
 */
#include "game/services/FaceBookStart.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace dw {

engine::SocialSdk* FaceBookStart::Sdk() {
    if (social == nullptr) {
        social = runtime().GetSystem<engine::SocialSdk>();
    }
    return social;
}

void FaceBookStart::Awake() {
    runtime().DontDestroyOnLoad(gameObject());
    engine::SocialSdk* sdk = Sdk();
    if (sdk == nullptr) {
        engine::Log::Warning("social", "no social service; start-up skipped");
        return;
    }
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    // The callbacks may come after this object is gone; they check first.
    engine::Ref<FaceBookStart> self = RefTo(this);
    sdk->Init(
        [self] {
            if (self) {
                self->InitCallback();
            }
        },
        [self](bool isGameShown) {
            if (self) {
                self->OnGameShownOrHidden(isGameShown);
            }
        });
}

void FaceBookStart::InitCallback() {
    engine::SocialSdk* sdk = Sdk();
    // The callback carries no result, so the service itself is asked whether it came up; only then
    // is the app activated.
    if (sdk != nullptr && sdk->IsInitialized()) {
        sdk->ActivateApp();
    } else {
        engine::Log::Debug("social", "Failed to Initialize the Facebook SDK");
    }
}

void FaceBookStart::OnGameShownOrHidden(bool isGameShown) {
    // The scale is set outright: false gives 0, which stops scaled time, and true gives 1, normal
    // speed.
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace dw
