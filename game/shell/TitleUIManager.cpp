/*
 * Shows and hides the title's widgets for TitleManager, skipping references that have lapsed.
 * Awake registers the holder and fills the label, so the sentences must be loaded by then for the
 * label to change at creation.
 */
#include "game/shell/TitleUIManager.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Text.h"
#include "game/shell/LocalizationString.h"

namespace dw {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(show);
    }
}

}  // namespace

void TitleUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    SetTapToStartText();
}

void TitleUIManager::ShowUIParent(bool show) {
    Show(uiParnet, show);
}

void TitleUIManager::ShowTitle(bool show) {
    Show(title, show);
}

void TitleUIManager::ShowTapToStartButton(bool show) {
    Show(tapToStartButton, show);
}

void TitleUIManager::ShowGameTitle(bool show) {
    Show(gameTitle, show);
}

void TitleUIManager::ShowTutorial(bool show) {
    Show(tutorialParent, show);
}

void TitleUIManager::SetTapToStartText() {
    const LocalizationString* texts = LocalizationString::instance.Get();
    // If the label or the sentences are missing, the text stays as it was; a later call can still
    // fill it in.
    if (engine::Text* label = tapToStartText.Get(); label != nullptr && texts != nullptr) {
        label->SetText(texts->tapToStartText);
    }
}

}  // namespace dw
