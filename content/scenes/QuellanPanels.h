#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace dw::Quellan {
class CrossPromotion;
}

namespace dw::scenes {

// The maker library's own screens, kept for the whole run beside the
// controller: the privacy popup with its tracking window, the force-update
// notice and the promotion screen (the picture and the carousel). Each
// hands its component to the controller.
void AddQuellanPrivacyPopup(engine::Runtime& rt, Quellan::CrossPromotion& controller,
                            engine::GameObject& thirdParties);
void AddQuellanForceUpdate(engine::Runtime& rt, Quellan::CrossPromotion& controller);
void AddQuellanPromotionScreen(engine::Runtime& rt, Quellan::CrossPromotion& controller);
// A badge of another of the maker's games (the lobby's, at its right edge).
void AddQuellanBadge(engine::Runtime& rt);
// The names the screens' buttons call.
void InstallQuellanBindings(engine::Runtime& rt);

}  // namespace dw::scenes
