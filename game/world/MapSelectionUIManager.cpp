/*
 * Draws what MapSelectionManager decides: it sets texts, sprites and active states and keeps no
 * record of the stage shown. Arrow and lock visibility goes through SetShown and button looks
 * through SetLook, both of which skip an empty reference. Stage numbers index the name list and
 * the plate groups directly, and a number outside either gets a warning and a blank display
 * instead of an out-of-range read.
 */
#include "game/world/MapSelectionUIManager.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "game/shell/LocalizationString.h"
#include "game/world/MapNameEffect.h"

namespace dw {

void MapSelectionUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    ShowMapSelectionPanel(false);
    for (const auto& group : stonePlates) {
        if (engine::GameObject* plates = group.Get()) {
            plates->SetActive(false);
        }
    }
}

void MapSelectionUIManager::ShowMapSelectionPanel(bool value) {
    if (engine::GameObject* panel = mapSelectionPanel.Get()) {
        panel->SetActive(value);
    }
}

void MapSelectionUIManager::SetLockMode(bool isLockMode) {
    SetShown(lockImage, isLockMode);
}

void MapSelectionUIManager::SetMapName(int stage) {
    // While no LocalizationString exists the list stays empty, the name is left blank, and the
    // next call tries again.
    if (mapNameList.empty()) {
        if (const LocalizationString* texts = LocalizationString::instance.Get()) {
            mapNameList = MapNameEffect::SplitMapNames(texts->mapNameText);
        }
    }
    engine::Text* label = stageName.Get();
    if (label == nullptr) {
        return;
    }
    if (stage < 0 || stage >= static_cast<int>(mapNameList.size())) {
        engine::Log::Warning("ui", "no map name for stage " + std::to_string(stage));
        label->SetText("");
        return;
    }
    label->SetText(mapNameList[static_cast<std::size_t>(stage)]);
}

void MapSelectionUIManager::SetStonePlateImage(int stage, int stonePlateCount) {
    // Every group is hidden before the stage is checked, so the previous stage's plates do not
    // stay up even when the new stage has no group.
    for (const auto& group : stonePlates) {
        if (engine::GameObject* plates = group.Get()) {
            plates->SetActive(false);
        }
    }
    if (stage < 0 || stage >= static_cast<int>(stonePlates.size())) {
        engine::Log::Warning("ui", "no plate group for stage " + std::to_string(stage));
        return;
    }
    engine::GameObject* plates = stonePlates[static_cast<std::size_t>(stage)].Get();
    if (plates == nullptr) {
        return;
    }
    plates->SetActive(true);
    int index = 0;
    for (engine::Transform* icon : plates->transform().children()) {
        // With a count of 2 and four icons, 0 and 1 are shown and 2 and 3 hidden; a negative count
        // hides all, and one above the number of icons shows all.
        icon->gameObject().SetActive(index < stonePlateCount);
        ++index;
    }
}

void MapSelectionUIManager::ShowNextButton(bool value) {
    SetShown(nextButtonImage, value);
}

void MapSelectionUIManager::ShowPreButton(bool value) {
    SetShown(preButtonImage, value);
}

void MapSelectionUIManager::SetQuitButtonImage(bool isOn) {
    SetLook(quitButtonImage, quitButtonSprites, isOn);
}

void MapSelectionUIManager::SetStartButtonImage(bool isOn) {
    SetLook(startButtonImage, startButtonSprites, isOn);
}

// Both arrows share one sprite pair, so a change to arrowButtonSprites alters next and previous
// alike.
void MapSelectionUIManager::SetNextButtonImage(bool isOn) {
    SetLook(nextButtonImage, arrowButtonSprites, isOn);
}

void MapSelectionUIManager::SetPreButtonImage(bool isOn) {
    SetLook(preButtonImage, arrowButtonSprites, isOn);
}

void MapSelectionUIManager::SetShown(const engine::Ref<engine::Image>& image, bool value) {
    if (engine::Image* picture = image.Get()) {
        // This switches the whole object that carries the image, not just the picture.
        picture->gameObject().SetActive(value);
    }
}

void MapSelectionUIManager::SetLook(const engine::Ref<engine::Image>& image,
                                    const std::array<std::string, 2>& sprites, bool isOn) {
    if (engine::Image* picture = image.Get()) {
        // Entry 0 is the "on" look, the reverse of the bool's own value, so indexing with isOn
        // directly would swap the looks.
        picture->SetSprite(sprites[isOn ? 0 : 1]);
    }
}

}  // namespace dw
