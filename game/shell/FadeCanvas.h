#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace dw {

// The one app-long canvas through which every scene change after boot
// goes: a panel fades in over the current scene, the next scene loads
// behind it with its activation held, and once the load reaches 0.9 the
// scene activates while the panel fades away. The change from the lobby to
// the staged game shows its own panel with a blinking loading picture and
// a random loading tip.
class FadeCanvas : public engine::Component {
public:
    // There is no value 0: the numbers are what the scene's buttons pass.
    enum class Type : std::int32_t {
        ToLoby = 1,
        FromLobyToGame = 2,
        FromLobyToInfinityGame = 3,
    };

    // The first canvas wins and is kept across loads; a later copy destroys
    // its own object.
    inline static engine::Ref<FadeCanvas> instance;

    // Scene data. Both panels rest inactive and fully transparent.
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Image> lobyFadePanel;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> gameFadePanel;

    // The loading tips, cut once from the display text on the first change
    // to the staged game and kept for the rest of the run.
    std::vector<std::string> infoStrings;
    // The loading picture's blink of the latest change to the staged game.
    engine::Ref<engine::Tween> loadingImageSeq;

    static constexpr float fadeInDuration = 1.0f;
    static constexpr float fadeOutDuration = 1.0f;
    // The load progress at which only the held activation remains.
    static constexpr float kActivationProgress = 0.9f;

    // The build index a change loads, or -1 for a value outside the enum.
    static int SceneOf(Type type);

    // Starts the change and returns at once; a value outside the enum does
    // nothing. There is no test for a change already running: each call
    // fades and, when its fade is done, loads.
    void FadeIn(Type type);
    // Fades the panel of that change away and deactivates it at the end.
    void FadeOut(Type type);
    // The asynchronous load, started by name ("LoadScene") when the fade-in
    // is done. It polls once per frame and survives the load it makes.
    engine::Routine LoadScene(Type type);
    void SetLoadingInfoText();
    void RunLoadingImage();

    void Awake() override;

private:
    engine::Tween* FadeGraphic(engine::Graphic* graphic, float alpha, float seconds);
    void StartLoad(Type type);
};

}  // namespace dw
