#pragma once

namespace engine {
class Runtime;
}

namespace dw::scenes {

// The maker library's objects: the controller (kept for the whole run) with
// the start sequence and its three requesters, the image counter, the
// interstitial pacing, the frame-rate control and the tracking bridge as its
// children. Until the consent popup exists the start sequence runs at the
// first frame, and the promotion's images are fetched through one image
// loader each when the counter starts.
void AddQuellanLibrary(engine::Runtime& rt);

}  // namespace dw::scenes
