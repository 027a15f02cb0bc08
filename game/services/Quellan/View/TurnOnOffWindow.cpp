/*
 * Shows one of two instruction windows and polls the tracking setting until it matches. Show()
 * resets the state, checks once and then repeats the check; a match goes through hideWindow(true),
 * while going back uses hideWindow(false). Both shrink the window, but finishOnScaleEnd_ makes
 * OnScaleEnd() store the agreement and close the popup only after a match.
 */
#include "game/services/Quellan/View/TurnOnOffWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "game/services/Quellan/CrossPromotion.h"
#include "game/services/Quellan/Logger.h"
#include "game/services/Quellan/Tween/RotateTween.h"
#include "game/services/Quellan/Tween/ScaleTween.h"
#include "game/services/Quellan/UUIDLoader.h"
#include "game/services/Quellan/View/PrivacyPopup.h"

namespace dw::Quellan::View {

void TurnOnOffWindow::Awake() {
    if (auto* tween = gameObject().GetComponent<Tween::ScaleTween>()) {
        scaleTweener = tween->RefTo(tween);
    }
}

void TurnOnOffWindow::showTurnOnWindow() {
    Show(0);
}

void TurnOnOffWindow::showTurnOffWindow() {
    Show(1);
}

void TurnOnOffWindow::Show(int which) {
    // The number picks the texts here, the setting awaited in hideOnMatch() and the way back in
    // backToPreviousWindow(). It must be 0 or 1, as the text arrays have two entries.
    index = which;
    const auto at = static_cast<std::size_t>(which);
    if (engine::Text* t = title.Get()) {
        t->SetText(std::string(titleTexts[at]));
    }
    if (engine::Text* t = description.Get()) {
        t->SetText(std::string(descriptionTexts[at]));
    }
    if (engine::Text* t = instruction.Get()) {
        t->SetText(std::string(instructionTexts[at]));
    }
    if (Tween::RotateTween* spinner = loading.Get()) {
        spinner->enableRotation(true);
    }
    // Clears what an earlier showing left: its running check and a pending finish, which would
    // otherwise let an old shrink store the agreement. waiting_ must be true before the first
    // check, since a match clears it and Show() reads it next.
    check_.stop();
    finishOnScaleEnd_ = false;
    waiting_ = true;
    checkAdvertisingId();
    if (!waiting_) {
        return;  // the first check already found the setting matching
    }
    InvokeRepeating("checkAdvertisingId", kCheckSeconds, kCheckSeconds,
                    [this] { checkAdvertisingId(); });
    if (Tween::ScaleTween* grow = scaleTweener.Get()) {
        grow->play();
    }
}

bool TurnOnOffWindow::hideOnMatch() {
    if (UUIDLoader::isTrackingEnabled && index == 0) {
        Logger::info("is on, good to go");
        hideWindow(true);
        return true;
    }
    if (!UUIDLoader::isTrackingEnabled && index == 1) {
        Logger::info("is off, good to go");
        hideWindow(true);
        return true;
    }
    return false;
}

void TurnOnOffWindow::checkAdvertisingId() {
    // Tries the value already known first; only without a match does it ask again, and the answer
    // is then compared the same way.
    if (hideOnMatch()) {
        return;
    }
    check_.step(runtime(), [self = RefTo(this)](const auto& answer) {
        TurnOnOffWindow* window = self.Get();
        // An answer that comes after the window has closed or gone is dropped, so it can't close
        // the window twice.
        if (window == nullptr || !window->isWaiting()) {
            return;
        }
        AdvertisingIdCheck::Apply(answer);
        window->hideOnMatch();
    });
}

void TurnOnOffWindow::hideWindow(bool finished) {
    waiting_ = false;
    CancelInvoke("checkAdvertisingId");
    check_.stop();
    if (Tween::RotateTween* spinner = loading.Get()) {
        spinner->enableRotation(false);
    }
    // Set before the tween starts, so OnScaleEnd() finds it whether it is called from the tween or
    // directly below.
    finishOnScaleEnd_ = finished;
    Tween::ScaleTween* shrink = scaleTweener.Get();
    if (shrink == nullptr) {
        OnScaleEnd();
        return;
    }
    // The callback is appended and stays, so it is hooked once; hooking at each hide would stack
    // copies.
    if (!scaleEndHooked_) {
        scaleEndHooked_ = true;
        shrink->onEnd.emplace_back([self = RefTo(this)] {
            if (TurnOnOffWindow* window = self.Get()) {
                window->OnScaleEnd();
            }
        });
    }
    shrink->startDelay = 0;
    shrink->playReverse();
    // A window that never grew has nothing to shrink: finish at once.
    if (!shrink->isCoroutineStart) {
        OnScaleEnd();
    }
}

void TurnOnOffWindow::OnScaleEnd() {
    if (!finishOnScaleEnd_) {
        return;
    }
    // Cleared first, so a second end for the same hide does nothing.
    finishOnScaleEnd_ = false;
    engine::PlayerPrefs::SetInt(CrossPromotion::PREF_AGREEMENT, 1);
    if (PrivacyPopup* popup = privatyPopup.Get()) {
        popup->invokeHide();
    }
}

void TurnOnOffWindow::backToPreviousWindow() {
    hideWindow(false);
    // The turn-off window returns to the butWaitScaleTweener animation, the turn-on window to the
    // popup's frame.
    if (index == 1) {
        if (Tween::QuellanTween* wait = butWaitScaleTweener.Get()) {
            wait->play();
        }
    } else if (PrivacyPopup* popup = privatyPopup.Get()) {
        popup->showFrameWindow();
    }
}

}  // namespace dw::Quellan::View
