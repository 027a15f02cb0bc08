/*
 * Drives the widgets of the result panel on behalf of InfinityResultManager. The best is written
 * at once, while the run's metres are counted up by a routine that InfinityManagerUI supplies.
 */
#include "game/world/InfinityResultUIManager.h"

#include "engine/Singleton.h"
#include "game/world/InfinityManagerUI.h"

namespace dw {

void InfinityResultUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

bool InfinityResultUIManager::IsResultPanelOpened() const {
    const engine::GameObject* panel = resultPanel.Get();
    // A missing panel counts as closed. The hierarchy check means that a panel under an inactive
    // parent counts as closed too.
    return panel != nullptr && panel->activeInHierarchy();
}

void InfinityResultUIManager::ShowResultPanel(bool value) {
    if (engine::GameObject* panel = resultPanel.Get()) {
        panel->SetActive(value);
    }
}

void InfinityResultUIManager::SetCurrentScoreText(int start, int current) {
    StartRoutine("DoScoreCount", DoScoreCount(start, current));
}

void InfinityResultUIManager::SetBestScoreText(int score) {
    if (engine::Text* label = bestScoreText.Get()) {
        label->SetText(std::to_string(score) + "m");
    }
}

void InfinityResultUIManager::SetLobyButtonSprite(bool isOn) {
    if (engine::Image* picture = lobyButtonImage.Get()) {
        picture->SetSprite(lobyButtonSprites[isOn ? 0 : 1]);
    }
}

engine::Routine InfinityResultUIManager::DoScoreCount(int start, int next) {
    // Hands over the widget reference itself rather than a resolved pointer, since the routine
    // goes on working after this call has returned.
    return InfinityManagerUI::CountMetresUp(currentScoreText, start, next, kCountSpeed);
}

}  // namespace dw
