#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace dw {

// The map-name banner of both game scenes: the name is typed in and fades
// away, and the banner (the label's parent object) is destroyed once it has
// faded.
class MapNameEffect : public engine::Component {
public:
    // The registered banner: the first one while none is alive.
    inline static engine::Ref<MapNameEffect> instance;
    // The six map names in the device language, cut from the display text
    // the first time a name is shown and kept for the rest of the run.
    inline static std::vector<std::string> mapNameList;

    static constexpr float kTypeSeconds = 1.0f;
    static constexpr float kFadeSeconds = 3.5f;

    // The banner's label (scene data).
    engine::Ref<engine::Text> mapName;
    engine::Color startColor = engine::Color::white();
    engine::Color endColor{1, 1, 1, 0};

    // Types the name of that stage (or the endless title in the endless
    // mode), fades it out, then destroys the banner.
    void DoAnim(int stage);
    // Starts the typing only.
    void SetMapName(int stage);

    // The names cut from "MapNameText" at each ",".
    static std::vector<std::string> SplitMapNames(const std::string& text);

    void Awake() override;
};

}  // namespace dw
