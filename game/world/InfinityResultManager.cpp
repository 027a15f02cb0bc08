/*
 * Ends an endless run in two steps: OpenResultPanel copies the counter's values into the result
 * widgets, and GoToLoby leads back to the lobby. The display, the sounds, the fade and the ads are
 * separate registered objects, each looked up when needed and skipped when absent, except that the
 * panel cannot open without its display.
 */
#include "game/world/InfinityResultManager.h"

#include "engine/Singleton.h"
#include "game/services/AdManager.h"
#include "game/shell/FadeCanvas.h"
#include "game/shell/GameEsmPlayer.h"
#include "game/world/InfinityPedometer.h"
#include "game/world/InfinityResultUIManager.h"

namespace dw {

void InfinityResultManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void InfinityResultManager::OpenResultPanel() {
    InfinityResultUIManager* ui = InfinityResultUIManager::instance.Get();
    // The open check also keeps a second call from restarting the count-up and replaying the
    // sound.
    if (ui == nullptr || ui->IsResultPanelOpened()) {
        return;
    }
    const InfinityPedometer* pedometer = InfinityPedometer::instance.Get();
    // Without a counter both values read 0 and the panel still opens, so the player keeps a way
    // out.
    const int current = pedometer != nullptr ? pedometer->currentScore() : 0;
    const int best = pedometer != nullptr ? pedometer->bestScore() : 0;
    ui->ShowResultPanel(true);
    ui->SetCurrentScoreText(0, current);
    ui->SetBestScoreText(best);
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->DoPopUpSound();
    }
}

void InfinityResultManager::GoToLoby(bool isOn) {
    if (InfinityResultUIManager* ui = InfinityResultUIManager::instance.Get()) {
        ui->SetLobyButtonSprite(isOn);
    }
    // Only the release goes on; otherwise one tap would start the fade and request the ad twice.
    if (isOn) {
        return;
    }
    if (GameEsmPlayer* sounds = GameEsmPlayer::instance.Get()) {
        sounds->buttonClick();
    }
    if (FadeCanvas* fade = FadeCanvas::instance.Get()) {
        fade->FadeIn(FadeCanvas::Type::ToLoby);
    }
    if (!AdManager::IsNoAds()) {
        if (AdManager* ads = AdManager::instance.Get()) {
            ads->ShowPlayEndIs();
        }
    }
}

}  // namespace dw
