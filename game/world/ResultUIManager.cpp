/*
 * Puts the result panel's texts, amounts, group positions and button pictures on screen, using
 * references held by the component. It makes no decisions about rewards: ResultManager passes in
 * the values. Amounts go through SetMoneyTextWithAnim or SetJewelryTextWithAnim, which choose a
 * label and start a CountUpLabel routine for it. The text, picture and button setters do nothing
 * when their reference is empty, so a scene lacking a part just shows less.
 */
#include "game/world/ResultUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "game/shell/CountUpLabel.h"
#include "game/shell/LocalizationString.h"

namespace dw {

void ResultUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
}

bool ResultUIManager::IsResultPanelOpened() const {
    const engine::GameObject* panel = resultPanel.Get();
    // The panel's own active flag is the open state; no separate flag has to be kept in step with
    // it.
    return panel != nullptr && panel->activeSelf();
}

void ResultUIManager::ShowResultPanel(bool value) {
    if (engine::GameObject* panel = resultPanel.Get()) {
        panel->SetActive(value);
    }
}

void ResultUIManager::SetCollectionText() {
    engine::Text* label = collectionText.Get();
    const LocalizationString* texts = LocalizationString::instance.Get();
    if (label != nullptr && texts != nullptr) {
        label->SetText(texts->resultCollectionText);
    }
}

void ResultUIManager::SetMoneyTextWithAnim(int current, int next, GameTag::Money type) {
    // Both money kinds run under this one routine name; the label is chosen in DoMoneyCount.
    StartRoutine("DoMoneyCount", DoMoneyCount(current, next, type));
}

void ResultUIManager::SetJewelryTextWithAnim(int current, int next, GameTag::Jewerly type) {
    StartRoutine("DoJewelryCount", DoJewelryCount(current, next, type));
}

engine::Routine ResultUIManager::DoMoneyCount(int current, int next, GameTag::Money type) {
    // Any kind other than Gold is written to the diamond label.
    return CountUp(type == GameTag::Money::Gold ? goldText : diamondText, current, next);
}

engine::Routine ResultUIManager::DoJewelryCount(int current, int next, GameTag::Jewerly type) {
    const auto index = static_cast<std::size_t>(type);
    // A kind beyond the label array yields an empty reference instead of an out-of-range read.
    return CountUp(index < jewerlyText.size() ? jewerlyText[index] : engine::Ref<engine::Text>{},
                   current, next);
}

// An ordinary function rather than a coroutine: it hands back the routine that CountUpLabel makes.
engine::Routine ResultUIManager::CountUp(engine::Ref<engine::Text> label, int current, int next) {
    return CountUpLabel(std::move(label), current, next);
}

void ResultUIManager::LocateMoney(const std::array<bool, kMoneyKinds>& isShown) {
    // Counts the positions handed out and moves on only for shown groups, so these close up
    // without gaps. If only groups 0 and 3 are shown, they take positions 0 and 1.
    std::size_t next = 0;
    for (std::size_t i = 0; i < moneyRts.size(); ++i) {
        engine::RectTransform* group = moneyRts[i].Get();
        if (group == nullptr) {
            // A missing group uses up no position, even when its kind is marked as shown.
            continue;
        }
        group->gameObject().SetActive(isShown[i]);
        if (isShown[i]) {
            // There are as many positions as groups, so every shown group
            // has its own.
            group->SetAnchoredPosition(moneyPositions[next]);
            ++next;
        }
    }
}

void ResultUIManager::SetStonePlateText() {
    if (engine::Text* label = stonePlateCountText.Get()) {
        label->SetText("Clear");
    }
}

void ResultUIManager::SetStonePlateText(int count, int maxCount) {
    if (engine::Text* label = stonePlateCountText.Get()) {
        // Two plates out of five read "2/5". ResultManager passes 0 as the maximum when there is
        // no stage manager.
        label->SetText(std::to_string(count) + "/" + std::to_string(maxCount));
    }
}

void ResultUIManager::SetAdMultipleText(int value) {
    if (engine::Text* label = adMutipleCountText.Get()) {
        // Appended rather than "x" + ...: GCC 12's release build reports a
        // false overlap (-Wrestrict) for a literal inserted before a string.
        std::string text = "x";
        text += std::to_string(value);
        label->SetText(text);
    }
}

// Shared by the three buttons. Entry 0 of each sprite pair is the look for isOn, the held-down
// state, and entry 1 the released look.
void ResultUIManager::SetLook(const engine::Ref<engine::Image>& image,
                              const std::array<std::string, 2>& sprites, bool isOn) {
    if (engine::Image* picture = image.Get()) {
        picture->SetSprite(sprites[isOn ? 0 : 1]);
    }
}

void ResultUIManager::SetAdButtonSprite(bool isOn) {
    SetLook(adButtonImage, adButtonSprites, isOn);
}

void ResultUIManager::SetLobyButtonSprite(bool isOn) {
    SetLook(lobyButtonImage, lobyButtonSprites, isOn);
}

void ResultUIManager::SetRetryButtonImage(bool isOn) {
    SetLook(retryButtonImage, retryButtonSprites, isOn);
}

void ResultUIManager::ActivateAdButton(bool value) {
    if (engine::Button* button = adButton.Get()) {
        // Only the button's interactable flag changes; its object is not deactivated.
        button->SetInteractable(value);
    }
}

}  // namespace dw
