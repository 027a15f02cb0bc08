#include "content/scenes/QuellanParts.h"

#include <string>

#include "content/scenes/QuellanPanels.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/services/CPInitializer.h"
#include "game/services/Quellan/AccessDataLoader.h"
#include "game/services/Quellan/AndroidReferrerRequester.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Event/TrackingEventBridge.h"
#include "game/services/Quellan/Interstitial.h"
#include "game/services/Quellan/PromotionData.h"
#include "game/services/Quellan/SessionLifeCycle.h"
#include "game/services/Quellan/TargetFrameControl.h"
#include "game/services/Quellan/TextureLifeCycle.h"
#include "game/services/Quellan/UUIDLoader.h"

namespace dw::scenes {

using namespace dw::Quellan;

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
    session.crossPromotion = controllerRef;
    session.uuidLoader = uuid.RefTo(&uuid);
    session.accessDataLoader = access.RefTo(&access);
    session.referrerRequester = referrer.RefTo(&referrer);
    referrer.onMessageReceive.emplace_back([ref = session.RefTo(&session)] {
        if (SessionLifeCycle* s = ref.Get()) {
            s->onGetReferrer();
        }
    });

    engine::GameObject& counterObject =
        rt.CreateObject(std::string(TextureLifeCycle::kObjectName), &root.transform());
    auto& counter = counterObject.AddComponent<TextureLifeCycle>();
    counter.crossPromotion = controllerRef;

    rt.CreateObject(std::string(Interstitial::kObjectName), &root.transform())
        .AddComponent<Interstitial>();
    rt.CreateObject("TargetFrameControl", &root.transform())
        .AddComponent<TargetFrameControl>()
        .crossPromotion = controllerRef;
    rt.CreateObject("TrackingEventBridge", &root.transform())
        .AddComponent<Event::TrackingEventBridge>();

    // The outside services the popup's close switches on.
    engine::GameObject& thirdParties = rt.CreateObject("ThirdParties", &root.transform());
    thirdParties.SetActive(false);

    InstallQuellanBindings(rt);
    AddQuellanPrivacyPopup(rt, controller, thirdParties);
    AddQuellanForceUpdate(rt, controller);
    AddQuellanPromotionScreen(rt, controller);
    // After the controller and the start sequence: its first frame queues
    // the checks and opens the popup, whose close starts the library.
    rt.CreateObject("CPInitializer").AddComponent<CPInitializer>();
}

}  // namespace dw::scenes
