/*
 * Runs a scene change as one chain of callbacks: FadeIn starts a panel's fade, its completion
 * starts the LoadScene routine, and that routine calls FadeOut once the new scene may activate.
 * The Type passed in travels along the whole chain and picks the panel, the scene index and the
 * matching fade-out. The change to the staged game also sets a random tip and starts a looping
 * blink, whose handle stays in loadingImageSeq so that FadeOut can kill it.
 */
#include "game/shell/FadeCanvas.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/TweenManager.h"
#include "game/shell/LocalizationString.h"
#include "game/world/StageManager.h"

namespace dw {

namespace {

// Splits at every separator and keeps empty parts, so a text without one is
// a single tip and an empty text a single empty tip.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(separator, begin);
        // On the last part `end` is npos, so the count is huge and substr cuts it at the end of
        // the text. "a//b" gives "a", "" and "b"; "a/" gives "a" and "".
        parts.emplace_back(text.substr(begin, end - begin));
        if (end == std::string_view::npos) {
            return parts;
        }
        begin = end + 1;
    }
}

}  // namespace

void FadeCanvas::Awake() {
    if (engine::singleton::ClaimOrDestroy(instance, *this)) {
        runtime().DontDestroyOnLoad(gameObject());
    }
}

// Kept apart from the enum's own values, though they agree now: the enum numbers belong to the
// buttons, these to the build order.
int FadeCanvas::SceneOf(Type type) {
    switch (type) {
        case Type::ToLoby:
            return 1;
        case Type::FromLobyToGame:
            return 2;
        case Type::FromLobyToInfinityGame:
            return 3;
    }
    return -1;
}

// Null only when the graphic is missing. FadeIn treats that as an error for a panel, but ignores
// it for the picture and the tip.
engine::Tween* FadeCanvas::FadeGraphic(engine::Graphic* graphic, float alpha, float seconds) {
    if (!graphic) {
        return nullptr;
    }
    return &engine::TweenManager::Of(runtime()).Fade(*graphic, alpha, seconds);
}

void FadeCanvas::StartLoad(Type type) {
    StartRoutine("LoadScene", LoadScene(type));
}

void FadeCanvas::FadeIn(Type type) {
    switch (type) {
        case Type::FromLobyToGame: {
            SetLoadingInfoText();
            // Set before the fade starts, so the mode is already settled when the load begins. A
            // change to the lobby leaves it as it was.
            StageManager::isInfinityMode = false;
            if (engine::Image* panel = lobyFadePanel.Get()) {
                panel->gameObject().SetActive(true);
            }
            FadeGraphic(loadingImage.Get(), 1, 0.01f);
            FadeGraphic(infoText.Get(), 1, 0.01f);
            engine::Tween* fade = FadeGraphic(lobyFadePanel.Get(), 1, fadeInDuration);
            if (!fade) {
                engine::Log::Error("scene", "the fade canvas has no lobby fade panel");
                return;
            }
            // The load waits for the full cover, so the old scene is hidden before it can be
            // replaced. The lambda captures this, hence the link to this component.
            fade->SetLink(*this).OnComplete([this, type] {
                StartLoad(type);
                RunLoadingImage();
            });
            return;
        }
        case Type::FromLobyToInfinityGame:
            StageManager::isInfinityMode = true;
            [[fallthrough]];
        case Type::ToLoby: {
            if (engine::Image* panel = gameFadePanel.Get()) {
                panel->gameObject().SetActive(true);
            }
            engine::Tween* fade = FadeGraphic(gameFadePanel.Get(), 1, fadeInDuration);
            if (!fade) {
                engine::Log::Error("scene", "the fade canvas has no game fade panel");
                return;
            }
            fade->SetLink(*this).OnComplete([this, type] { StartLoad(type); });
            return;
        }
    }
}

void FadeCanvas::FadeOut(Type type) {
    switch (type) {
        case Type::ToLoby:
        case Type::FromLobyToInfinityGame:
            if (engine::Tween* fade = FadeGraphic(gameFadePanel.Get(), 0, fadeOutDuration)) {
                // Captures a copy of the panel's Ref instead of this, and tests it because the
                // panel may be gone when the fade ends.
                fade->OnComplete([panel = gameFadePanel] {
                    if (panel) {
                        panel->gameObject().SetActive(false);
                    }
                });
            }
            return;
        case Type::FromLobyToGame:
            // The blink loops for ever: killed, not paused, or every trip to
            // a stage would leave one more in the tween manager for good.
            if (engine::Tween* blink = loadingImageSeq.Get()) {
                blink->Kill();
            }
            // Comes after the kill, since a running blink would go on changing the same alpha.
            FadeGraphic(loadingImage.Get(), 0, 0.5f);
            FadeGraphic(infoText.Get(), 0, 0.5f);
            if (engine::Tween* fade = FadeGraphic(lobyFadePanel.Get(), 0, fadeOutDuration)) {
                fade->OnComplete([panel = lobyFadePanel] {
                    if (panel) {
                        panel->gameObject().SetActive(false);
                    }
                });
            }
            return;
    }
}

engine::Routine FadeCanvas::LoadScene(Type type) {
    auto load = runtime().LoadSceneAsync(SceneOf(type));
    if (!load) {
        co_return;  // logged by the runtime
    }
    // Held before the first wait, so the scene can't activate until the loop below allows it.
    load->allowSceneActivation = false;
    bool fadingOut = false;
    for (;;) {
        co_await engine::WaitForNextFrame{};
        // The flag makes this branch run once; later frames only poll until the load is done.
        if (load->progress() >= kActivationProgress && !fadingOut) {
            load->allowSceneActivation = true;
            fadingOut = true;
            FadeOut(type);
        }
        if (load->isDone()) {
            // A load that gave up (another scene load replaced it) still
            // takes the cover away, or it would swallow every tap.
            if (!fadingOut) {
                FadeOut(type);
            }
            co_return;
        }
    }
}

void FadeCanvas::SetLoadingInfoText() {
    if (infoStrings.empty()) {
        const LocalizationString* texts = LocalizationString::instance.Get();
        if (!texts) {
            engine::Log::Warning("text", "no display texts for the loading tips");
        }
        infoStrings = SplitKeepingEmpty(texts ? texts->loadingInfoText : std::string(), '/');
    }
    // The split gives at least one part, so the range is never empty. The upper bound must be
    // exclusive: with three tips the index runs from 0 to 2.
    const int pick = engine::Random::Range(0, static_cast<int>(infoStrings.size()));
    if (engine::Text* label = infoText.Get()) {
        label->SetText(infoStrings[static_cast<std::size_t>(pick)]);
    }
}

void FadeCanvas::RunLoadingImage() {
    engine::Image* picture = loadingImage.Get();
    if (!picture) {
        return;
    }
    if (engine::Tween* previous = loadingImageSeq.Get()) {
        previous->Kill();  // a fade-in started again before its fade-out
    }
    auto& tweens = engine::TweenManager::Of(runtime());
    auto& blink = tweens.NewSequence();
    // The picture was tested above, so FadeGraphic can't return null here. Each pass takes 0.7 s,
    // out and then back in, and -1 repeats it without end.
    blink.Append(*FadeGraphic(picture, 0, 0.7f));
    blink.SetLoops(-1, engine::LoopType::Yoyo);
    loadingImageSeq = blink.ref();
}

}  // namespace dw
