#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/services/Quellan/Badge/BadgeData.h"
#include "game/services/Quellan/Http/HttpsClient.h"
#include "game/services/Quellan/ImageTool.h"

namespace engine {
class Image;
}
namespace dw::Quellan::Event {
class ClickTracker;
}
namespace dw::Quellan::Tween {
class ColorTween;
}

namespace dw::Quellan::Badge {

// A small icon of another of the maker's games: each time it is enabled it
// waits up to 20 frames for the badge list, picks one entry at random,
// shows its icon (from the cache when there) with a fade-in, and a tap
// opens that game's store page and reports the click.
class Badge : public Http::HttpsClient {
public:
    static constexpr int VALUE_MAX_LOAD_TEXTURE_RETRY = 20;

    bool refreshOnEnable = true;
    BadgeData pickedBadge;
    engine::Ref<engine::Image> targetRenderer;
    engine::Ref<Tween::ColorTween> showTween;
    engine::Ref<Event::ClickTracker> clickTracker;
    bool isLocalCache = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void onClick();

    bool hasIcon() const { return hasIcon_; }

protected:
    void onTextureResponseSuccess(const engine::RgbaImage& image) override;

private:
    engine::Routine Poll();
    ImageTool& imageTool();

    std::optional<ImageTool> imageTool_;
    std::vector<BadgeData> pool_;  // the list of the current pick
    bool hasIcon_ = false;
};

}  // namespace dw::Quellan::Badge
