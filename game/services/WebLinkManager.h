#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/UrlOpener.h"

namespace dw {

// Opens the four outside pages the lobby offers: the maker's video channel,
// the maker's developer page in the app store, the maker's social-network
// page and the game's own page in the store app (for rating). Each hands one
// fixed address to the host's opener; the outcome is not observed. Lives for
// the whole run of the app.
class WebLinkManager : public engine::Component {
public:
    // The registered link service; a later copy destroys its own object.
    inline static engine::Ref<WebLinkManager> instance;

    static constexpr std::string_view kPackageName = "com.quellan.dunewarden";

    // Settings: the four addresses. The store page goes through the store
    // app's own address scheme with the game's package name.
    std::string youtubeAddress = "https://www.youtube.com/@QuellanGames";
    std::string quellanAddress = "https://play.google.com/store/apps/dev?id=quellan";
    std::string facebookAddress = "https://www.facebook.com/QuellanGames";
    std::string likeUsAddress = "market://details?id=" + std::string(kPackageName);
    // The host's opener; when the scene sets none, the runtime's one.
    engine::UrlOpener* opener = nullptr;

    void GoToYoutubeLink();
    void GoToQuellanLink();
    void GoToFacebookLink();
    void GoToLikeUs();

    void Awake() override;

private:
    void Open(const std::string& address);
};

}  // namespace dw
