/*
 * Builds one root object that holds the promotion controller, and under it the children that start
 * the session, count the images and do the library's other standing work. The controller is made
 * first because several children are given its ref. Callbacks look their targets up through refs
 * at each use, so a destroyed target yields null and the callback does nothing. A timed call
 * queued at the end starts the session.
 */
#include "content/scenes/QuellanParts.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/services/Quellan/AccessDataLoader.h"
#include "game/services/Quellan/AndroidReferrerRequester.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Event/TrackingEventBridge.h"
#include "game/services/Quellan/Http/TextureLoader.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/SessionLifeCycle.h"
#include "game/services/Quellan/TargetFrameControl.h"
#include "game/services/Quellan/TextureLifeCycle.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::scenes {

namespace {

using namespace dw::Quellan;

// Stands in for the promotion views: on LOAD, one image loader per address
// under the counter, each reporting to the counter.
void FetchImagesOnLoad(TextureLifeCycle& counter) {
    counter.onStateChange.emplace_back([ref = counter.RefTo(&counter)](TextureLifeCycle::Status s) {
        TextureLifeCycle* c = ref.Get();
        if (c == nullptr || s != TextureLifeCycle::Status::LOAD) {
            return;
        }
        engine::Runtime& rt = c->runtime();
        // With three addresses there are three PromotionImage children and three loaders; with
        // none, nothing is created and no report is made from here.
        for (const std::string& address : PromotionData::crossPromotionData.resourceUrl) {
            auto& loader = rt.CreateObject("PromotionImage", &c->transform())
                               .AddComponent<Http::TextureLoader>();
            // A load can finish after the counter has gone, so its callback looks the counter up
            // again rather than using c.
            loader.render(address, [ref](bool loaded) {
                if (TextureLifeCycle* counter = ref.Get()) {
                    counter->onEachTextureLoad(loaded);
                }
            });
        }
    });
}

}  // namespace

void AddQuellanLibrary(engine::Runtime& rt) {
    engine::GameObject& root = rt.CreateObject("CrossPromotion");
    auto& controller = root.AddComponent<CrossPromotion>();
    const auto controllerRef = controller.RefTo(&controller);

    engine::GameObject& sessionObject =
        rt.CreateObject(std::string(SessionLifeCycle::kObjectName), &root.transform());
    auto& session = sessionObject.AddComponent<SessionLifeCycle>();
    auto& uuid = sessionObject.AddComponent<UUIDLoader>();
    auto& access = sessionObject.AddComponent<AccessDataLoader>();
    auto& referrer = sessionObject.AddComponent<AndroidReferrerRequester>();
    // All four components share one object, and the session gets a ref to each of its three
    // requesters.
    session.crossPromotion = controllerRef;
    session.uuidLoader = uuid.RefTo(&uuid);
    session.accessDataLoader = access.RefTo(&access);
    session.referrerRequester = referrer.RefTo(&referrer);
    // The requester's message is passed on to the session here, and is dropped if the session has
    // gone by then.
    referrer.onMessageReceive.emplace_back([ref = session.RefTo(&session)] {
        if (SessionLifeCycle* s = ref.Get()) {
            s->onGetReferrer();
        }
    });

    engine::GameObject& counterObject =
        rt.CreateObject(std::string(TextureLifeCycle::kObjectName), &root.transform());
    auto& counter = counterObject.AddComponent<TextureLifeCycle>();
    counter.crossPromotion = controllerRef;
    // Subscribed while the library is being built, ahead of the first frame's Start hooks, so a
    // LOAD set there finds the handler in place.
    FetchImagesOnLoad(counter);

    rt.CreateObject(std::string(Interstitial::kObjectName), &root.transform())
        .AddComponent<Interstitial>();
    rt.CreateObject("TargetFrameControl", &root.transform())
        .AddComponent<TargetFrameControl>()
        .crossPromotion = controllerRef;
    rt.CreateObject("TrackingEventBridge", &root.transform())
        .AddComponent<Event::TrackingEventBridge>();

    // The consent popup's close starts the sequence; until it exists, a
    // timed call at the first frame does (after every Start hook ran).
    session.Invoke("initializeCrossPromotionSession", 0,
                   [] { SessionLifeCycle::initializeCrossPromotionSession(); });
}

}  // namespace dw::scenes
