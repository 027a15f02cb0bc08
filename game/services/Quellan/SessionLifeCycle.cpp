/*
 * Drives the start sequence as a chain of callbacks: Run settles the identity, RequestAccess
 * fetches the data, and the outcome goes to the state listeners and then to the controller.
 * Replies may arrive late, so the callbacks hold a Ref and do nothing if the component is gone.
 */
#include "game/services/Quellan/SessionLifeCycle.h"

#include "game/services/Quellan/AccessDataLoader.h"
#include "game/services/Quellan/AndroidReferrerRequester.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::Quellan {

// The static entry point works only after this has run; before that it logs an error.
void SessionLifeCycle::Start() {
    instance = RefTo(this);
}

void SessionLifeCycle::initializeCrossPromotionSession() {
    if (!instance) {
        Logger::error("SessionLifeCycle Null Reference");
        return;
    }
    instance->Run();
}

// The state is stored before the listeners run. They run from a copy, so a listener may change the
// list without upsetting the loop; the change counts from the next call.
void SessionLifeCycle::setState(Status next) {
    state = next;
    const auto listeners = onStateChange;
    for (const auto& listener : listeners) {
        if (listener) {
            listener(next);
        }
    }
}

void SessionLifeCycle::Run() {
    if (!Config::didCrossPromotionIDSet()) {
        return;
    }
    setState(Status::INIT);
    // With a kept identity isGotUUID stays false, so this path sends no referrer request.
    if (UUIDLoader::hasUUID()) {
        UUIDLoader::setUUID();
        RequestAccess();
        return;
    }
    UUIDLoader* loader = uuidLoader.Get();
    if (loader == nullptr) {
        Logger::error("UUIDLoader Null Reference");
        setState(Status::UUID_FAIL);
        return;
    }
    loader->request([self = RefTo(this)](bool received) {
        SessionLifeCycle* s = self.Get();
        if (s == nullptr) {
            return;
        }
        if (!received) {
            s->setState(Status::UUID_FAIL);
            return;
        }
        s->setState(Status::UUID_SUCCESS);
        s->isGotUUID = true;
        s->RequestAccess();
        // Identity and referrer message may come in either order. Each side checks the other's
        // flag, and the later one sends the request.
        if (s->isGotReferrer && s->referrerRequester) {
            s->referrerRequester->request();
        }
    });
}

void SessionLifeCycle::onGetReferrer() {
    isGotReferrer = true;
    if (isGotUUID && referrerRequester) {
        referrerRequester->request();
    }
}

void SessionLifeCycle::RequestAccess() {
    const auto report = [self = RefTo(this)](bool loaded) {
        SessionLifeCycle* s = self.Get();
        if (s == nullptr) {
            return;
        }
        s->setState(loaded ? Status::ACCESS_SUCCESS : Status::ACCESS_FAIL);
        if (CrossPromotion* controller = s->crossPromotion.Get()) {
            controller->onPromotionDataLoad(loaded);
        }
    };
    AccessDataLoader* loader = accessDataLoader.Get();
    // A missing loader takes the same path as a failed request, so the controller still hears
    // false.
    if (loader == nullptr) {
        Logger::error("AccessDataLoader Null Reference");
        report(false);
        return;
    }
    loader->request(report);
}

}  // namespace dw::Quellan
