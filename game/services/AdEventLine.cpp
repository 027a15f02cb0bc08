/*
 * Turns an ad event into one line of log text. HandlerName gives the first part from the event's
 * type, and AdEventLine then adds the fields that matter for that type, so the two switches have
 * to be kept in step when a type is added.
 */
#include "game/services/AdEventLine.h"

#include <sstream>
#include <string_view>

namespace dw {

namespace {

// The views point at string literals, which live as long as the program, so returning them leaves
// nothing dangling.
std::string_view HandlerName(engine::AdEventType type) {
    using T = engine::AdEventType;
    switch (type) {
        case T::SdkInitialized:
            return "OnSdkInitializedEvent";
        case T::BannerLoaded:
            return "OnAdLoadedEvent";
        case T::BannerFailed:
            return "OnAdFailedEvent";
        case T::BannerClicked:
            return "OnAdClickedEvent";
        case T::BannerExpanded:
            return "OnAdExpandedEvent";
        case T::BannerCollapsed:
            return "OnAdCollapsedEvent";
        case T::InterstitialLoaded:
            return "OnInterstitialLoadedEvent";
        case T::InterstitialFailed:
            return "OnInterstitialFailedEvent";
        case T::InterstitialShown:
            return "OnInterstitialShownEvent";
        case T::InterstitialClicked:
            return "OnInterstitialClickedEvent";
        case T::InterstitialDismissed:
            return "OnInterstitialDismissedEvent";
        case T::InterstitialExpired:
            return "OnInterstitialExpiredEvent";
        case T::RewardedVideoLoaded:
            return "OnRewardedVideoLoadedEvent";
        case T::RewardedVideoFailed:
            return "OnRewardedVideoFailedEvent";
        case T::RewardedVideoExpired:
            return "OnRewardedVideoExpiredEvent";
        case T::RewardedVideoShown:
            return "OnRewardedVideoShownEvent";
        case T::RewardedVideoClicked:
            return "OnRewardedVideoClickedEvent";
        case T::RewardedVideoFailedToPlay:
            return "OnRewardedVideoFailedToPlayEvent";
        case T::RewardedVideoReceivedReward:
            return "OnRewardedVideoReceivedRewardEvent";
        case T::RewardedVideoLeavingApplication:
            return "OnRewardedVideoLeavingApplicationEvent";
        case T::RewardedVideoClosed:
            return "OnRewardedVideoClosedEvent";
    }
    // Reached for a type that matches no case above, so the line still gets a name. The switch has
    // no default, which lets a compiler warn when a new type is left out.
    return "OnUnknownAdEvent";
}

}  // namespace

std::string AdEventLine(const engine::AdEvent& event) {
    using T = engine::AdEventType;
    std::ostringstream line;
    line << HandlerName(event.type);
    switch (event.type) {
        case T::BannerLoaded:
            // An id of abc and a height of 50 give "OnAdLoadedEvent: abc height: 50".
            line << ": " << event.adUnitId << " height: " << event.height;
            break;
        case T::BannerFailed:
            line << ": " << event.adUnitId << event.error;
            break;
        case T::InterstitialFailed:
        case T::RewardedVideoFailed:
        case T::RewardedVideoFailedToPlay:
            // These three failures give the error text alone, without the ad unit id.
            line << ": " << event.error;
            break;
        case T::RewardedVideoReceivedReward:
            // No colon follows the name here: it reads "... for ad unit id abc currency:coins
            // amount:5".
            line << " for ad unit id " << event.adUnitId << " currency:" << event.label
                 << " amount:" << event.amount;
            break;
        default:
            // Takes the remaining types, including one that HandlerName does not know.
            line << ": " << event.adUnitId;
            break;
    }
    return line.str();
}

}  // namespace dw
