/*
 * Carries the promotion through its states and tells subscribers of each change.
 * onPromotionDataLoad starts the texture load, whose result comes back through onTextureLoad;
 * success raises the load event and may show the promotion, while failure raises it with false and
 * ends in HIDE. The static calls go through the one registered instance and have a fallback when
 * there is none. Subscriber lists are copied before they run, so a subscriber may add to them, and
 * the plain calls need every entry to be callable.
 */
#include "game/services/Quellan/CrossPromotion.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/services/Quellan/Config.h"
#include "game/services/Quellan/Event/ExposeTracker.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/SceneChecker.h"
#include "game/services/Quellan/TextureLifeCycle.h"

namespace dw::Quellan {

namespace {

// Gives an empty Ref when the object or the component is missing, so callers must test Get before
// use.
template <class T>
engine::Ref<T> FindOn(engine::Runtime& runtime, std::string_view objectName) {
    if (engine::GameObject* o = runtime.Find(objectName)) {
        if (T* t = o->GetComponent<T>()) {
            return t->RefTo(t);
        }
    }
    return {};
}

}  // namespace

const std::optional<engine::JsonValue>& CrossPromotion::ExtraData() {
    return PromotionData::extraData;
}

const std::optional<engine::JsonValue>& CrossPromotion::ForceUpdate() {
    return PromotionData::forceUpdate;
}

void CrossPromotion::Awake() {
    if (engine::singleton::ClaimOrDestroy(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

void CrossPromotion::Start() {
    // Only the registered instance may set itself up; a duplicate would otherwise add a second
    // checker and take over the texture callback.
    if (instance.Get() != this) {
        return;
    }
    // Returning here leaves the links below empty, so isInterstitialShowable then answers true.
    if (!Config::didCrossPromotionIDSet()) {
        Logger::error("Please set cross promotion ID X(");
        return;
    }
    setState(Status::INIT);
    auto& checker = gameObject().AddComponent<SceneChecker>();
    sceneChecker = checker.RefTo(&checker);
    // The scene that is loaded now counts as the current one.
    checker.currentLevel = runtime().activeScene().buildIndex;
    textureLifeCycle = FindOn<TextureLifeCycle>(runtime(), TextureLifeCycle::kObjectName);
    interstitial = FindOn<Interstitial>(runtime(), Interstitial::kObjectName);
    if (TextureLifeCycle* counter = textureLifeCycle.Get()) {
        // Holds a Ref and not the bare pointer, so a texture result that comes after the
        // controller is gone is dropped.
        counter->onAllTextureLoad = [self = RefTo(this)](bool loaded) {
            if (CrossPromotion* c = self.Get()) {
                c->onTextureLoad(loaded);
            }
        };
    }
}

void CrossPromotion::OnDestroy() {
    // A duplicate going away must not report DESTROY or run its own onDestroy list.
    if (instance.Get() != this) {
        return;
    }
    setState(Status::DESTROY);
    const auto listeners = onDestroy;
    for (const auto& listener : listeners) {
        listener();
    }
}

// The queued call runs on failure as well. show then finds LOAD_FAIL and displays nothing, though
// the scene checker still hears of the call. Without an instance nothing is queued, and each call
// adds another entry.
void CrossPromotion::addShowAdsToQueue() {
    if (CrossPromotion* c = instance.Get()) {
        c->onLoadData.emplace_back([](bool loaded) { showAds(loaded); });
    }
}

void CrossPromotion::showAds(bool) {
    CrossPromotion* c = instance.Get();
    if (c == nullptr) {
        Logger::error("Null Instance. showAds() will NOT be executed.");
        return;
    }
    c->show();
}

// Missing parts do not hold ads back: the pacing can only refuse once the Interstitial has been
// found.
bool CrossPromotion::isInterstitialShowable() {
    CrossPromotion* c = instance.Get();
    if (c == nullptr) {
        Logger::error("CrossPromotion is null. isInterstitialShowable return true.");
        return true;
    }
    Interstitial* pacing = c->interstitial.Get();
    if (pacing == nullptr) {
        Logger::error("Interstitial is null. isInterstitialShowable return true.");
        return true;
    }
    return pacing->isShowable();
}

void CrossPromotion::reportShowInterstitial() {
    if (CrossPromotion* c = instance.Get()) {
        if (Interstitial* pacing = c->interstitial.Get()) {
            pacing->stampLastShowTime();
        }
    }
}

Company CrossPromotion::getCompany() {
    const CrossPromotion* c = instance.Get();
    return c != nullptr ? c->company : Company::Quellan;
}

// Shows only from LOAD_SUCCESS, so a repeated call while the promotion is up, or one after it was
// hidden, sends no second expose report.
void CrossPromotion::show() {
    if (SceneChecker* checker = sceneChecker.Get()) {
        // Comes before the state test so that a call made too early still reaches the checker,
        // which onTextureLoad asks later whether to show.
        checker->saveCalledShowScene();
    }
    if (state != Status::LOAD_SUCCESS) {
        return;
    }
    setState(Status::SHOW);
    const CrossPromotionData& cp = PromotionData::crossPromotionData;
    gameObject().AddComponent<Event::ExposeTracker>().trigger(cp.type, cp.gameId);
    const auto listeners = onShow;
    for (const auto& listener : listeners) {
        listener();
    }
}

void CrossPromotion::hide() {
    // The close subscribers run only if the promotion was really up, and they still see SHOW as
    // the state. HIDE is set in either case.
    if (state == Status::SHOW) {
        const auto listeners = onClose;
        for (const auto& listener : listeners) {
            listener();
        }
    }
    setState(Status::HIDE);
}

void CrossPromotion::onPromotionDataLoad(bool loaded) {
    if (loaded) {
        if (TextureLifeCycle* counter = textureLifeCycle.Get()) {
            counter->load();
        } else {
            Logger::error("TextureLifeCycle Null Reference");
        }
        return;
    }
    // Set before the event, so load subscribers see LOAD_FAIL; hide then moves on to HIDE without
    // running onClose, as nothing was shown.
    setState(Status::LOAD_FAIL);
    RaiseLoadData(false);
    Logger::error("Could NOT Load Promotion Data.");
    hide();
}

void CrossPromotion::onTextureLoad(bool loaded) {
    if (!loaded) {
        setState(Status::LOAD_FAIL);
        RaiseLoadData(false);
        hide();
        return;
    }
    setState(Status::LOAD_SUCCESS);
    // A queued showAds may show the promotion right here. The show below then finds SHOW, not
    // LOAD_SUCCESS, and stops after telling the checker.
    RaiseLoadData(true);
    if (SceneChecker* checker = sceneChecker.Get(); checker && checker->isShowableScene()) {
        show();
    }
}

void CrossPromotion::setState(Status next) {
    // Stored before the subscribers run, so one that reads state sees the same value it was
    // passed.
    state = next;
    const auto listeners = onStateChange;
    for (const auto& listener : listeners) {
        listener(next);
    }
}

void CrossPromotion::RaiseLoadData(bool loaded) {
    const auto listeners = onLoadData;
    for (const auto& listener : listeners) {
        listener(loaded);
    }
}

}  // namespace dw::Quellan
