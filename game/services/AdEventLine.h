#pragma once

#include <string>

#include "engine/AdNetwork.h"

namespace dw {

// The debug line the ad relay and the driver each write for an event of the
// ad-mediation service: the service's handler name, ": ", then the ad unit
// id (the error text for the interstitial and rewarded-video failures); the
// banner and reward events have lines of their own.
std::string AdEventLine(const engine::AdEvent& event);

}  // namespace dw
