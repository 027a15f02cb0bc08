/*
 * Turns requests about the endless mode's lobby screen into changes on its widgets. Each call
 * looks up its widget through a reference and does nothing if that gives null, so a scene without
 * some widget still runs. Whole objects go through SetShown and two-state pictures through
 * SetLook, while slot calls check their index first. No levels or notices are remembered here, so
 * callers must call again when those change. Only the metre count-up runs over time, as a routine
 * that rewrites its label pass by pass.
 */
#include "game/world/InfinityManagerUI.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/FrameClock.h"
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "game/shell/LocalizationString.h"

namespace dw {

namespace {

// Long enough to hand the frame back, short enough to resume at the next
// one; on real time, so the count runs on while the game is paused.
constexpr double kPassWait = 0.00001;
// The fraction is a sum of equal steps; a sum that lands a rounding
// short of the end still ends there instead of taking one pass more.
constexpr double kEndSlack = 1e-9;
// Millionths of a metre are noise of the sums, never a shown amount.
constexpr double kSettle = 1e6;

std::string Metres(long long value) {
    return std::to_string(value) + "m";
}

}  // namespace

void InfinityManagerUI::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

void InfinityManagerUI::ShowInfinityButton(bool value) {
    SetShown(infinityGameButton, value);
}

void InfinityManagerUI::ShowLockImage(bool value) {
    SetShown(lockImage, value);
}

void InfinityManagerUI::ShowInfinityUnlockNoticeMark(bool value) {
    SetShown(infinityUnLockNoticeMark, value);
}

void InfinityManagerUI::SetLevelText(int idx, int level) {
    // The check must come before the cast below: a negative idx would turn into a huge array
    // index.
    if (!IsSlot(idx)) {
        return;
    }
    if (engine::Text* label = levelTexts[static_cast<std::size_t>(idx)].Get()) {
        label->SetText(std::to_string(level));
    }
}

void InfinityManagerUI::ShowLevelTexts(int idx, bool value) {
    if (!IsSlot(idx)) {
        return;
    }
    if (engine::Text* label = levelTexts[static_cast<std::size_t>(idx)].Get()) {
        label->gameObject().SetActive(value);
    }
}

void InfinityManagerUI::ShowLevelImage(int idx, bool value) {
    if (IsSlot(idx)) {
        SetShown(levelImages[static_cast<std::size_t>(idx)], value);
    }
}

void InfinityManagerUI::ShowInfinityNewItemNoticeMark(int idx, bool value) {
    if (IsSlot(idx)) {
        SetShown(infinityNewItemNoticeMarks[static_cast<std::size_t>(idx)], value);
    }
}

void InfinityManagerUI::ShowNewInfinityItemPanel(bool value) {
    SetShown(infinityNewItemPanel, value);
    engine::Text* label = infinityNewItemText.Get();
    const LocalizationString* texts = LocalizationString::instance.Get();
    if (label != nullptr && texts != nullptr) {
        label->SetText(texts->infinityNewItemInfoText);
    }
}

void InfinityManagerUI::SetInfinityItemGetButton(bool isOn) {
    SetLook(infinityNewItemButtonImage, infinityNewItemButtonSprites, isOn);
}

void InfinityManagerUI::ShowPassiveInfoPanel(bool value) {
    if (engine::Image* bubble = passiveInfoPanel.Get()) {
        // The bubble is held as an Image, not as a GameObject, so it can't go through SetShown.
        bubble->gameObject().SetActive(value);
    }
}

void InfinityManagerUI::SetPassiveInfoPanel(int idx) {
    engine::Image* bubble = passiveInfoPanel.Get();
    if (bubble == nullptr || !IsSlot(idx)) {
        return;
    }
    // Slot 6 gives column 2 and row 1: sprite panelImages[2] at x 285, y 110. IsSlot keeps the row
    // at 0 or 1, which is all yPosList holds, so more slots would need more entries there.
    const auto column = static_cast<std::size_t>(idx % kSlotColumns);
    const auto row = static_cast<std::size_t>(idx / kSlotColumns);
    bubble->SetSprite(panelImages[column]);
    bubble->transform().SetLocalPosition({xPosList[column], yPosList[row], 0});
}

void InfinityManagerUI::SetPassiveInfoText(std::string text) {
    if (engine::Text* label = passiveInfoText.Get()) {
        label->SetText(std::move(text));
    }
}

void InfinityManagerUI::ShowInfinitySelectionPanel(bool value) {
    SetShown(infinityPanel, value);
}

void InfinityManagerUI::SetStartButton(bool isOn) {
    SetLook(startButtonImage, startButtonSprites, isOn);
}

void InfinityManagerUI::SetQuitButton(bool isOn) {
    SetLook(quitButtonImage, quitButtonSprites, isOn);
}

void InfinityManagerUI::SetBestScoreText(int start, int best) {
    // The label keeps its old text until the routine's first pass, since that pass waits before it
    // writes.
    StartRoutine("DoScoreCount", DoScoreCount(start, best));
}

void InfinityManagerUI::ShowInfinityOpenInfoPanel(bool value) {
    SetShown(infinityOpenInfo, value);
    engine::Text* label = infinityOpenInfoText.Get();
    const LocalizationString* texts = LocalizationString::instance.Get();
    if (label != nullptr && texts != nullptr) {
        label->SetText(texts->infinityOpenInfoText);
    }
}

engine::Routine InfinityManagerUI::DoScoreCount(int start, int next) {
    return CountMetresUp(bestScoreText, start, next, kCountSpeed);
}

// The label comes by value because the routine outlives the call that starts it and needs a
// reference of its own. The speed must be above zero, or t never reaches 1 and the loop runs for
// as long as the label exists.
engine::Routine InfinityManagerUI::CountMetresUp(engine::Ref<engine::Text> label, int start,
                                                 int next, float speed) {
    const double step = static_cast<double>(speed) * engine::FrameClock::kFixedDeltaTime;
    double t = 0;
    while (true) {
        co_await engine::WaitForSecondsRealtime{kPassWait};
        t += step;
        if (t >= 1 - kEndSlack) {
            // Exactly 1 makes the sum below come out as `next` itself and also ends the loop after
            // this last write.
            t = 1;
        }
        // Widening before the subtraction keeps two far-apart ints from overflowing. From 100 to
        // 250 at t 0.5 this gives 175.
        const double shown = start + (static_cast<double>(next) - start) * t;
        // Looked up anew on each pass, as the label may be gone after the wait; the count then
        // ends quietly.
        engine::Text* text = label.Get();
        if (text == nullptr) {
            co_return;
        }
        // The fraction is a sum of decimal steps: its rounding noise is
        // dropped before the truncation, so a tenth of 250 shows 25.
        const double settled = std::round(shown * kSettle) / kSettle;
        text->SetText(Metres(engine::TruncatedTo<long long>(settled)));
        if (t >= 1) {
            co_return;
        }
    }
}

void InfinityManagerUI::SetShown(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

void InfinityManagerUI::SetLook(const engine::Ref<engine::Image>& image,
                                const std::array<std::string, 2>& sprites, bool isOn) {
    if (engine::Image* picture = image.Get()) {
        // The index runs against the flag: true picks entry 0, false entry 1.
        picture->SetSprite(sprites[isOn ? 0 : 1]);
    }
}

}  // namespace dw
