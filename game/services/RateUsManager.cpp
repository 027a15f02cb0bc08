/*
 * Decides once, in Start, whether the rating panel appears; after that it only reacts to calls
 * from the panel's controls. Start fills and sizes the label before the panel can show, and when
 * the condition fails it leaves the panel as the scene set it. Close and the yes answer share one
 * closing animation, and the yes answer first asks the link service for the store page.
 */
#include "game/services/RateUsManager.h"

#include "engine/DeviceLanguage.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/services/WebLinkManager.h"
#include "game/shell/EsmPlayer.h"
#include "game/shell/LocalizationString.h"
#include "game/shell/SpritePairLook.h"
#include "game/world/StageManager.h"

namespace dw {

namespace {

void CloseAnim(const engine::Ref<PopUpPanelEffect>& effect) {
    if (PopUpPanelEffect* e = effect.Get()) {
        e->DoCloseAnim();
    }
}

}  // namespace

bool RateUsManager::ShouldPrompt(int latestStage, int tryCount) {
    // Both tests are for equality, not thresholds: stage 1 with 10 tries passes, while 9 or 11
    // tries, or stage 2 with 10, do not.
    return latestStage == kPromptStage && tryCount == kPromptTryCount;
}

void RateUsManager::Start() {
    if (engine::Text* label = text.Get()) {
        if (const LocalizationString* texts = LocalizationString::instance.Get()) {
            label->SetText(texts->rateUsText);
        }
        // The size is chosen even when no texts are loaded, so a label that keeps its scene text
        // still gets the right size.
        const bool korean = engine::DeviceLanguage::Of(runtime()) == engine::SystemLanguage::Korean;
        label->fontSize = korean ? koreanFontSize : otherFontSize;
    }
    const StageManager* stages = StageManager::instance.Get();
    // The null test comes first because the try count is read through the instance, while the
    // latest stage is static.
    const bool show =
        stages != nullptr && ShouldPrompt(StageManager::latestStage(), stages->tryCount());
    if (show) {
        if (engine::GameObject* p = panel.Get()) {
            p->SetActive(true);
        }
    }
}

void RateUsManager::Close() {
    CloseAnim(effect);
    if (EsmPlayer* sounds = EsmPlayer::instance.Get()) {
        sounds->buttonClick();
    }
}

void RateUsManager::OnClickYesButton() {
    if (WebLinkManager* links = WebLinkManager::instance.Get()) {
        links->GoToLikeUs();
    } else {
        engine::Log::Warning("links", "no link service; the store page is not opened");
    }
    CloseAnim(effect);
}

void RateUsManager::ChangeYesButton(bool isOn) {
    ShowSpritePair(yesButtonImage, yesButtonSprites, isOn);
}

void RateUsManager::ChangeNoButton(bool isOn) {
    ShowSpritePair(noButtonImage, noButtonSprites, isOn);
}

}  // namespace dw
