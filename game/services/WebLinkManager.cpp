/*
 * Every public link method passes its own address to Open, which finds the opener on first use and
 * hands the address over. Only the copy that claims the instance is kept across scene loads.
 */
#include "game/services/WebLinkManager.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

namespace dw {

void WebLinkManager::Awake() {
    if (engine::singleton::ClaimOrDestroy(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

void WebLinkManager::Open(const std::string& address) {
    // A found opener is kept for later calls; a failed lookup leaves the pointer null, so the next
    // call tries again.
    if (opener == nullptr) {
        opener = runtime().GetSystem<engine::UrlOpener>();
    }
    if (opener == nullptr) {
        engine::Log::Warning("links", "no address opener; " + address + " not opened");
        return;
    }
    opener->Open(address);
}

void WebLinkManager::GoToYoutubeLink() {
    Open(youtubeAddress);
}

void WebLinkManager::GoToQuellanLink() {
    Open(quellanAddress);
}

void WebLinkManager::GoToFacebookLink() {
    Open(facebookAddress);
}

void WebLinkManager::GoToLikeUs() {
    Open(likeUsAddress);
}

}  // namespace dw
