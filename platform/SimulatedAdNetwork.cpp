/*
 * Plays an ad service with countdowns instead of a network. A request sets its format's slot
 * loading, InputPhase counts down start-up, loads and the running show, and showing an
 * advertisement empties its slot again. Outcomes are queued by Emit and reach the subscribed
 * handlers in Dispatch, which runs at the end of InputPhase and when a show is closed early.
 * Opening the placeholder stops the game's clock and closing it puts the saved time scale back, so
 * the two must stay paired.
 */
#include "platform/SimulatedAdNetwork.h"

#include <cmath>
#include <utility>

#include "engine/BackKeyHandler.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace platform {

namespace {

constexpr std::string_view kChannel = "ads";

engine::RectTransform& Stretched(engine::GameObject& object) {
    auto& rect = engine::RectTransform::Of(object);
    rect.Stretch();
    return rect;
}

// Both anchors sit at the parent's centre, so position is an offset from there and sizeDelta is
// the full size of the text box.
engine::Text& Label(engine::Runtime& runtime, std::string name, engine::Transform& parent,
                    engine::Vec2 position, int fontSize, std::string text) {
    engine::GameObject& object = runtime.CreateObject(std::move(name), &parent);
    auto& rect = engine::RectTransform::Of(object);
    rect.anchorMin = {0.5f, 0.5f};
    rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {1000, 200};
    rect.SetAnchoredPosition(position);
    auto& label = object.AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    label.SetText(std::move(text));
    return label;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(engine::Runtime& runtime)
    : SimulatedAdNetwork(runtime, Options{}) {}

SimulatedAdNetwork::SimulatedAdNetwork(engine::Runtime& runtime, Options options)
    : runtime_(runtime), options_(options) {}

// Rounds up, so 4.2 seconds left reads 5 and the countdown shows at least 1 until the time has run
// out.
int SimulatedAdNetwork::secondsLeft() const {
    return isShowing() ? static_cast<int>(std::ceil(showRemaining_)) : 0;
}

void SimulatedAdNetwork::Initialize(std::string_view adUnitId) {
    // A repeated call neither restarts the countdown nor replaces the unit id, so SdkInitialized
    // is reported once.
    if (initializing_ || initialized_) {
        return;
    }
    initializing_ = true;
    initRemaining_ = options_.initSeconds;
    initAdUnitId_ = adUnitId;
}

void SimulatedAdNetwork::LoadRewardedVideoPluginsForAdUnits(std::span<const std::string>) {
    pluginsLoaded_.emplace_back("video");
}

void SimulatedAdNetwork::LoadBannerPluginsForAdUnits(std::span<const std::string>) {
    pluginsLoaded_.emplace_back("banner");
}

void SimulatedAdNetwork::LoadInterstitialPluginsForAdUnits(std::span<const std::string>) {
    pluginsLoaded_.emplace_back("interstitial");
}

void SimulatedAdNetwork::CreateBanner(std::string_view adUnitId) {
    if (adUnitId.empty()) {
        Emit({.type = engine::AdEventType::BannerFailed, .error = "Invalid ad unit id."});
        return;
    }
    bannerReady_ = true;
    Emit({.type = engine::AdEventType::BannerLoaded,
          .adUnitId = std::string(adUnitId),
          .height = kBannerHeight});
}

void SimulatedAdNetwork::ShowBanner(std::string_view, bool shown) {
    // A call before CreateBanner has succeeded is not remembered: the banner stays hidden until
    // ShowBanner is called again.
    bannerShown_ = bannerReady_ && shown;
}

void SimulatedAdNetwork::Request(Slot& slot, std::string_view adUnitId) {
    // One advertisement per format at a time: a request while one loads or
    // waits to be shown changes nothing.
    if (slot.state != SlotState::Empty) {
        return;
    }
    slot.state = SlotState::Loading;
    slot.remaining = options_.loadSeconds;
    // The slot belongs to the format, not to the unit: while an advertisement for one unit waits,
    // a request for another is dropped and HasRewardedVideo stays false for that other unit.
    slot.adUnitId = adUnitId;
}

void SimulatedAdNetwork::RequestRewardedVideo(std::string_view adUnitId, double, double) {
    // Counts every ask, also those that Request then ignores.
    ++rewardedRequests_;
    Request(rewarded_, adUnitId);
}

bool SimulatedAdNetwork::HasRewardedVideo(std::string_view adUnitId) const {
    return rewarded_.state == SlotState::Ready && rewarded_.adUnitId == adUnitId;
}

void SimulatedAdNetwork::ShowRewardedVideo(std::string_view adUnitId) {
    // isShowing covers both formats, so a rewarded video cannot start over an interstitial either.
    // The caller learns of the refusal through an event in a later Dispatch.
    if (isShowing() || !HasRewardedVideo(adUnitId)) {
        Emit({.type = engine::AdEventType::RewardedVideoFailedToPlay,
              .adUnitId = std::string(adUnitId),
              .error = "No video ready."});
        return;
    }
    // Emptied before the show starts, so the next video can already be requested and load while
    // this one plays.
    rewarded_.state = SlotState::Empty;
    StartShow(Showing::Rewarded, std::string(adUnitId));
}

void SimulatedAdNetwork::RequestInterstitialAd(std::string_view adUnitId) {
    ++interstitialRequests_;
    Request(interstitial_, adUnitId);
}

void SimulatedAdNetwork::ShowInterstitialAd(std::string_view adUnitId) {
    // Unlike a refused rewarded video, a refused interstitial sends no event; a caller that waits
    // for InterstitialDismissed must not count on one here.
    if (isShowing() || interstitial_.state != SlotState::Ready ||
        interstitial_.adUnitId != adUnitId) {
        engine::Log::Debug(kChannel, "interstitial asked for while none is loaded");
        return;
    }
    interstitial_.state = SlotState::Empty;
    StartShow(Showing::Interstitial, std::string(adUnitId));
}

void SimulatedAdNetwork::Subscribe(Handler handler) {
    handlers_.push_back(std::move(handler));
}

void SimulatedAdNetwork::CloseEarly() {
    if (isShowing()) {
        // Passing false leaves out the reward event but still reports the close. Dispatch follows
        // at once, so handlers hear of it inside this call and not a frame later.
        EndShow(false);
        Dispatch();
    }
}

// The kind and the remaining time must be set before the placeholder opens, because its first
// countdown text comes from secondsLeft, which gives 0 while nothing shows. With the default 5
// seconds it starts at "5".
void SimulatedAdNetwork::StartShow(Showing kind, std::string adUnitId) {
    showing_ = kind;
    showRemaining_ = options_.showSeconds;
    showingAdUnitId_ = std::move(adUnitId);
    const std::string_view key = kind == Showing::Rewarded ? "RewardedVideo" : "Advertisement";
    OpenPlaceholder(captionOf ? captionOf(key) : std::string(key));
    Emit({.type = kind == Showing::Rewarded ? engine::AdEventType::RewardedVideoShown
                                            : engine::AdEventType::InterstitialShown,
          .adUnitId = showingAdUnitId_});
}

void SimulatedAdNetwork::EndShow(bool completed) {
    const Showing kind = showing_;
    // Reset before the events go out, so handlers find isShowing false and may start another show.
    showing_ = Showing::None;
    ClosePlaceholder();
    if (kind == Showing::Rewarded) {
        // The reward is queued ahead of the close, so a handler knows by the time of
        // RewardedVideoClosed whether the video paid.
        if (completed) {
            Emit({.type = engine::AdEventType::RewardedVideoReceivedReward,
                  .adUnitId = showingAdUnitId_,
                  .label = "Reward",
                  .amount = 1});
        }
        Emit({.type = engine::AdEventType::RewardedVideoClosed, .adUnitId = showingAdUnitId_});
    } else if (kind == Showing::Interstitial) {
        Emit({.type = engine::AdEventType::InterstitialDismissed, .adUnitId = showingAdUnitId_});
    }
}

void SimulatedAdNetwork::OpenPlaceholder(std::string_view title) {
    engine::GameObject& root = runtime_.CreateObject("AdPlaceholder");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = kSortingOrder;
    canvas.Fit();
    runtime_.DontDestroyOnLoad(root);

    engine::GameObject& cover = runtime_.CreateObject("Cover", &root.transform());
    Stretched(cover);
    auto& image = cover.AddComponent<engine::Image>();
    image.SetColor({0.05f, 0.05f, 0.08f, 1});
    image.raycastTarget = true;  // the game beneath takes no touches
    // An advertisement runs out; the back key does not reach the game under it.
    cover.AddComponent<engine::BackKeyHandler>();

    Label(runtime_, "Title", cover.transform(), {0, 80}, 64, std::string(title));
    engine::Text& count = Label(runtime_, "Countdown", cover.transform(), {0, -80}, 96,
                                std::to_string(secondsLeft()));
    placeholder_ = root.ref();
    countdown_ = count.RefTo(&count);

    // The scale is saved rather than taken to be 1: a game already paused at 0 is still paused
    // after the advertisement.
    pausedTimeScale_ = runtime_.clock().timeScale();
    runtime_.clock().SetTimeScale(0);
}

void SimulatedAdNetwork::ClosePlaceholder() {
    runtime_.clock().SetTimeScale(pausedTimeScale_);
    // The reference may have lost its object by now, so the clock is restored first and does not
    // depend on it.
    if (engine::GameObject* root = placeholder_.Get()) {
        root->SetActive(false);
        runtime_.Destroy(*root);
    }
    placeholder_ = {};
    countdown_ = {};
}

// Moves one loading slot on by dt and settles it when its time is up. The fill switch counts as it
// stands in that frame, so changing it also affects a request already under way.
void SimulatedAdNetwork::AdvanceLoad(Slot& slot, bool fill, engine::AdEventType loaded,
                                     engine::AdEventType failed, double dt) {
    if (slot.state != SlotState::Loading) {
        return;
    }
    slot.remaining -= dt;
    if (slot.remaining > 0) {
        return;
    }
    if (fill) {
        slot.state = SlotState::Ready;
        Emit({.type = loaded, .adUnitId = slot.adUnitId});
    } else {
        // Back to Empty, so the format can be requested again after a failure; a slot left in
        // Loading would refuse every later request.
        slot.state = SlotState::Empty;
        Emit({.type = failed, .adUnitId = slot.adUnitId, .error = std::string(kNoFillError)});
    }
}

void SimulatedAdNetwork::InputPhase() {
    // Real time is needed because a show sets the time scale to 0; on scaled time its countdown
    // would never end.
    const double dt = runtime_.clock().unscaledDeltaTime();
    if (initializing_) {
        initRemaining_ -= dt;
        if (initRemaining_ <= 0) {
            initializing_ = false;
            initialized_ = true;
            Emit({.type = engine::AdEventType::SdkInitialized, .adUnitId = initAdUnitId_});
        }
    }
    AdvanceLoad(rewarded_, rewardedFill_, engine::AdEventType::RewardedVideoLoaded,
                engine::AdEventType::RewardedVideoFailed, dt);
    AdvanceLoad(interstitial_, interstitialFill_, engine::AdEventType::InterstitialLoaded,
                engine::AdEventType::InterstitialFailed, dt);
    if (isShowing()) {
        showRemaining_ -= dt;
        if (showRemaining_ <= 0) {
            // The show ends in the frame that uses up the time: with 0.01 left and a frame of
            // 0.016 the rest is -0.006, and the text is not updated again.
            EndShow(true);
        } else if (engine::Text* count = countdown_.Get()) {
            count->SetText(std::to_string(secondsLeft()));
        }
    }
    // Runs after all timers have moved, so handlers see the state of the whole frame and what they
    // request starts counting in the next one.
    Dispatch();
}

void SimulatedAdNetwork::Emit(engine::AdEvent event) {
    pending_.push_back(std::move(event));
}

void SimulatedAdNetwork::Dispatch() {
    // Handlers may ask for more advertisements, which report later; the
    // events of this pass are taken out first.
    while (!pending_.empty()) {
        std::vector<engine::AdEvent> events = std::move(pending_);
        // A moved-from vector has no guaranteed content; clearing it keeps old events from being
        // sent again and leaves room for those the handlers add.
        pending_.clear();
        // Works on a copy because a handler may subscribe another one, which could move the
        // elements of handlers_ during the loop. The new handler hears events from the next pass
        // on.
        const std::vector<Handler> handlers = handlers_;
        for (const engine::AdEvent& event : events) {
            for (const Handler& handler : handlers) {
                handler(event);
            }
        }
    }
}

}  // namespace platform
