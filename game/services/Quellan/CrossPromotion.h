#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"

namespace dw::Quellan {

class Interstitial;
class SceneChecker;
class TextureLifeCycle;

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

    Company company = Company::Quellan;
    Status state = Status::INIT;
    // Every list runs its subscribers in the order added and is never
    // cleared.
    std::vector<std::function<void(Status)>> onStateChange;
    std::vector<std::function<void()>> onShow;
    std::vector<std::function<void()>> onClose;
    std::vector<std::function<void()>> onDestroy;
    std::vector<std::function<void(bool)>> onLoadData;

    engine::Ref<TextureLifeCycle> textureLifeCycle;
    engine::Ref<SceneChecker> sceneChecker;
    engine::Ref<Interstitial> interstitial;

    static const std::optional<engine::JsonValue>& ExtraData();
    static const std::optional<engine::JsonValue>& ForceUpdate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void addShowAdsToQueue();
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
