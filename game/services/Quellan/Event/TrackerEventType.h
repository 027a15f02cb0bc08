/*
 * Names the events a tracker can report; TrackingEventBridge switches on them.
 */
#pragma once

namespace dw::Quellan::Event {

enum class TrackerEventType { IN_APP_PURCHASE = 0, SEE_ADS_INTERSTITIAL = 1, SEE_ADS_REWARD = 2 };

}  // namespace dw::Quellan::Event
