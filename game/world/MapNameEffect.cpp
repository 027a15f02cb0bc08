/*
 * Shows the map's name on a banner: SetMapName picks the text and starts typing it, and DoAnim
 * adds the fade that ends with the banner's destruction. The names come from one comma-separated
 * text, cut once into a static list that later banners reuse.
 */
#include "game/world/MapNameEffect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "game/shell/LocalizationString.h"
#include "game/world/StageManager.h"

namespace dw {

void MapNameEffect::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    startColor = engine::Color::white();
    endColor = {1, 1, 1, 0};
}

std::vector<std::string> MapNameEffect::SplitMapNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // For "A,B" the first pass takes "A" and moves to index 2; the second finds no comma and
        // takes the rest, "B". Empty text gives one empty name, and a trailing comma adds an empty
        // one at the end.
        names.push_back(text.substr(from, comma == std::string::npos ? comma : comma - from));
        if (comma == std::string::npos) {
            return names;
        }
        from = comma + 1;
    }
}

void MapNameEffect::SetMapName(int stage) {
    engine::Text* label = mapName.Get();
    if (label == nullptr) {
        return;
    }
    const LocalizationString* texts = LocalizationString::instance.Get();
    // If the texts are not registered yet the list stays empty, so a later call tries again.
    if (mapNameList.empty() && texts != nullptr) {
        mapNameList = SplitMapNames(texts->mapNameText);
    }
    std::string name;
    if (StageManager::isInfinityMode) {
        name = texts != nullptr ? texts->infinityModeMapText : std::string();
    } else if (stage >= 0 && stage < static_cast<int>(mapNameList.size())) {
        name = mapNameList[static_cast<std::size_t>(stage)];
    } else {
        // The name stays empty here, so the banner shows nothing but still fades and is destroyed.
        engine::Log::Warning("map", "no map name for stage " + std::to_string(stage));
    }
    label->SetText("");
    label->richText = true;
    engine::TweenManager::Of(runtime()).TypeText(*label, std::move(name), kTypeSeconds);
}

void MapNameEffect::DoAnim(int stage) {
    SetMapName(stage);
    // SetMapName returns silently without a label, so the check is needed again before the fade.
    engine::Text* label = mapName.Get();
    if (label == nullptr) {
        return;
    }
    engine::Transform* parent = label->transform().parent();
    // A label without a parent serves as its own banner, so there is always an object to link and
    // destroy.
    engine::GameObject& banner = parent != nullptr ? parent->gameObject() : label->gameObject();
    // Starts together with the typing: the name is complete after 1 second, while the fade runs on
    // to 3.5 seconds.
    engine::TweenManager::Of(runtime())
        .ColorTo(*label, endColor, kFadeSeconds)
        .SetLink(banner)
        .OnComplete([ref = banner.ref()] {
            // The callback holds a checked reference instead of a raw one, because the banner may
            // already be gone when the fade completes.
            if (engine::GameObject* gone = ref.Get()) {
                gone->runtime().Destroy(*gone);
            }
        });
}

}  // namespace dw
