#pragma once

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The maker library's objects: the controller (kept for the whole run) with
// the start sequence and its three requesters, the image counter, the
// interstitial pacing, the frame-rate control and the tracking bridge as its
// children; the library's screens (privacy popup, force-update notice,
// promotion) and the start-up component whose first frame opens the popup.
void AddQuellanLibrary(engine::Runtime& rt);

}  // namespace dw::scenes
