#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dw::Quellan::Tween {
class ColorTween;
class QuellanTween;
}  // namespace dw::Quellan::Tween

namespace dw::Quellan::View {

// The notice that covers the game when the access data's rule asks for an
// update; its one button opens the game's store page. It has no close.
class ForceUpdate : public engine::Component {
public:
    engine::Ref<Tween::ColorTween> showBackgroundColorTweener;
    engine::Ref<Tween::QuellanTween> showFrameScaleTweener;
    std::string androidBundleIdentifier;
    std::string appleStoreAppId;
    bool isForceUpdate = false;

    // Queued on the controller's data-loaded event.
    void CheckForceUpdate(bool loaded);
    void OpenUpdateURL();
    // The store app's details page of a package.
    static std::string MarketUrl(std::string_view package);
};

}  // namespace dw::Quellan::View
