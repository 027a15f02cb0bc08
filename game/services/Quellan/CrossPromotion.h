#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"

namespace dw::Quellan {

class Interstitial;
class SceneChecker;
class TextureLifeCycle;
namespace View {
class ForceUpdate;
class PrivacyPopup;
}  // namespace View

enum class Company { Quellan = 0, Oskelby = 1 };

// The library's controller, one for the whole run: the promotion's status,
// the data-loaded queue through which the start-up schedules work, and the
// interstitial pacing the ad facade asks before every end-of-run
// interstitial.
class CrossPromotion : public engine::Component {
public:
    enum class Status {
        INIT = 0,
        LOAD_SUCCESS = 1,
        LOAD_FAIL = 2,
        SHOW = 3,
        HIDE = 4,
        DESTROY = 5
    };

    inline static engine::Ref<CrossPromotion> instance;
    inline static bool hasAgreed = true;
    static constexpr std::string_view PREF_AGREEMENT = "GDPRAgreement";
    // The regions whose players answer the privacy popup before the library
    // starts (a setting; this is its default).
    inline static std::vector<std::string> EU_CODES = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

    Company company = Company::Quellan;
    Status state = Status::INIT;
    // Every list runs its subscribers in the order added; all but the
    // data-loaded queue are never cleared.
    std::vector<std::function<void(Status)>> onStateChange;
    std::vector<std::function<void()>> onShow;
    std::vector<std::function<void()>> onClose;
    std::vector<std::function<void()>> onDestroy;
    // Each data-loaded event runs and empties the queue, so work queued for
    // one pass of the start sequence never runs again in a later pass.
    std::vector<std::function<void(bool)>> onLoadData;

    engine::Ref<TextureLifeCycle> textureLifeCycle;
    engine::Ref<SceneChecker> sceneChecker;
    engine::Ref<Interstitial> interstitial;
    engine::Ref<View::PrivacyPopup> privacyPopup;
    engine::Ref<View::ForceUpdate> forceUpdatePopup;

    static const std::optional<engine::JsonValue>& ExtraData();
    static const std::optional<engine::JsonValue>& ForceUpdate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void addShowAdsToQueue();
    static void addCheckForceUpdateToQueue();
    // Opens the privacy popup, or closes it unseen on the first screen when
    // the answer was saved before.
    static void showPrivacyWindow(bool isFirstScreen);
    static bool IsEURegion();
    static void showAds(bool unused);
    static bool isInterstitialShowable();
    static void reportShowInterstitial();
    static Company getCompany();

    void show();
    void hide();
    void onPromotionDataLoad(bool loaded);
    void onTextureLoad(bool loaded);
    void setState(Status next);

private:
    void RaiseLoadData(bool loaded);
};

}  // namespace dw::Quellan
