/*
 * Turns the idle reward's state into what the panel shows: it switches objects on and off, formats
 * times and rates, swaps button sprites and starts count-ups. It holds no reward data of its own,
 * so callers pass in each value, and the count-ups need both the old and the new amount. The small
 * helpers look a widget up at the moment of use and skip it when it is absent.
 */
#include "game/progression/TimeRewardUIManager.h"

#include <array>
#include <string>

#include "engine/Singleton.h"
#include "game/progression/ByJewel.h"
#include "game/shell/CountUpLabel.h"

namespace dw {
namespace {

// Pads single digits only: 7 becomes "07", while 53 stays as it is.
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (value <= 9) {
        text.insert(text.begin(), '0');
    }
    return text;
}

void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(value);
    }
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) {
        t->SetText(std::move(text));
    }
}

void SetLook(const engine::Ref<engine::Image>& image, const std::array<std::string, 2>& sprites,
             bool isOn) {
    if (engine::Image* i = image.Get()) {
        // true picks the pressed look, entry 0, and false the released one, entry 1.
        i->SetSprite(sprites[isOn ? 0 : 1]);
    }
}

}  // namespace

void TimeRewardUIManager::Awake() {
    engine::singleton::ClaimFirst(instance, *this);
    // The mark stays hidden until ShowNoticeSign(true) is called, which the reward timer does once
    // an hour is up.
    ShowNoticeSign(false);
}

void TimeRewardUIManager::ShowTimeRewardPanel(bool value) {
    Show(timeRewardPanel, value);
}

bool TimeRewardUIManager::IsTimeRewardPanelOpened() const {
    const engine::GameObject* panel = timeRewardPanel.Get();
    return panel != nullptr && panel->activeSelf();
}

void TimeRewardUIManager::ShowNoticeSign(bool value) {
    Show(noticeSign, value);
}

void TimeRewardUIManager::ShowLockImage(bool value) {
    Show(lockImage, value);
}

void TimeRewardUIManager::ShowRemainTimeText(bool value) {
    // Hides the object that carries the label, not its text, so SetRemainTime can still write to
    // it meanwhile.
    if (engine::Text* label = timeRemainText.Get()) {
        label->gameObject().SetActive(value);
    }
}

bool TimeRewardUIManager::IsActiveNoticeSign() const {
    const engine::GameObject* sign = noticeSign.Get();
    return sign != nullptr && sign->activeInHierarchy();
}

void TimeRewardUIManager::SetRewardGoldInfoText(int rewardPerMinute) {
    SetLabel(rewardGoldInfoText, std::to_string(rewardPerMinute) + "/m");
}

void TimeRewardUIManager::SetRewardJewerlyInfoText(int rewardPerHour) {
    SetLabel(rewardJewerlyInfoText, std::to_string(rewardPerHour) + "/h");
}

void TimeRewardUIManager::SetRemainTime(int min, int sec) {
    SetLabel(timeRemainText, TwoDigits(min) + ":" + TwoDigits(sec));
}

void TimeRewardUIManager::SetPlayTime(int day, int hour, int min, int sec) {
    // Days are folded into the hours, so 2 days and 5:07:09 show as "53:07:09".
    SetLabel(playTimeText,
             TwoDigits(day * 24 + hour) + ":" + TwoDigits(min) + ":" + TwoDigits(sec));
}

void TimeRewardUIManager::SetMoneyTextWithAnim(int currentGold, int nextGold,
                                               GameTag::Money money) {
    StartRoutine("DoMoneyCount", DoMoneyCount(currentGold, nextGold, money));
}

void TimeRewardUIManager::SetJewelryTextWithAnim(int currentJewelry, int nextJewelry,
                                                 GameTag::Jewerly jewerly) {
    StartRoutine("DoJewelryCount", DoJewelryCount(currentJewelry, nextJewelry, jewerly));
}

engine::Routine TimeRewardUIManager::DoMoneyCount(int current, int next, GameTag::Money money) {
    // This is no coroutine itself: the label is chosen at the call, and the routine returned is
    // the one CountUpLabel makes. Any money but gold gets an empty reference.
    return CountUpLabel(money == GameTag::Money::Gold ? goldText : engine::Ref<engine::Text>{},
                        current, next);
}

engine::Routine TimeRewardUIManager::DoJewelryCount(int current, int next,
                                                    GameTag::Jewerly jewerly) {
    return CountUpLabel(JewelText(jewerly), current, next);
}

void TimeRewardUIManager::SetSelectButtonImage(bool isOn) {
    SetLook(selectButtonImage, selectButtonSprites, isOn);
}

void TimeRewardUIManager::SetQuitButtonImage(bool isOn) {
    SetLook(quitButtonImage, quitButtonSprites, isOn);
}

engine::Ref<engine::Text> TimeRewardUIManager::JewelText(GameTag::Jewerly jewerly) const {
    // The labels must be listed in the order of GameTag::Jewerly, or a count would run on another
    // jewel's label.
    return ByJewel(jewerly,
                   std::array{rubyText, emeraldText, sapphireText, amethystText, opalText});
}

}  // namespace dw
